#pragma once
// Cheese: the first hit leaves half a cheese, the second takes it away with
// 200 points. Hits come from plain pieces cleared beside it, from beams that
// reach it, and from the hammer, which takes a whole cheese at once.

namespace engine {
class GameObject;
}
class WX_GameJubbetSetter;
class WX_CreatureClearing;

class WX_GamePlay_CheeseManager {
 public:
  static constexpr float kBurstSeconds = 0.4f;

  WX_GameJubbetSetter* mWX_GameJubbetSetter = nullptr;
  engine::GameObject* JubbetEffectCanvas = nullptr;
  WX_CreatureClearing* mClearing = nullptr;

  virtual ~WX_GamePlay_CheeseManager() = default;
  // A cleared plain piece bites the cheeses beside it; a beam bites the one
  // it reaches.
  virtual void CheckAroundCheese(int posX, int posY);
  // The hammer: the whole cheese at once.
  virtual void DestroyCheese(int posX, int posY);
  // One bite.
  virtual void ChangeCheese(int posX, int posY);
  // The crumbs, a frame after the bite.
  void PlayExplosionEffect(int posX, int posY);
};
