#pragma once
// Snow blocks and snow-ice: a plain piece cleared beside them, a beam or a
// cannon's ray frees them. A snow block becomes a plain piece of a random
// colour, a snow-ice piece the plain piece of its own colour.

namespace engine {
class GameObject;
}
class WX_GameJubbetSetter;
class WX_CreatureClearing;

class WX_GamePlay_SnowManager {
 public:
  static constexpr float kBurstSeconds = 0.5f;

  WX_GameJubbetSetter* mWX_GameJubbetSetter = nullptr;
  engine::GameObject* JubbetEffectCanvas = nullptr;
  WX_CreatureClearing* mClearing = nullptr;

  virtual ~WX_GamePlay_SnowManager() = default;
  // A cleared cell frees the snow blocks and snow-ice pieces beside it.
  virtual void CheckSnowAround(int posX, int posY);
  virtual void CheckSnowIceAround(int posX, int posY);
  // A beam passing over them frees them without clearing them.
  virtual void ForceChage(int posX, int posY);
  virtual void ForceChage_SnowIce(int posX, int posY);
  // The snow burst over the cell.
  void ShowEffect(int posX, int posY);
};
