#pragma once
// The one-shot board effects: a caller names the effect and the cell; the
// instance comes from the object pool, plays over the cell and goes back
// after a fixed lifetime. Nothing waits for an effect.
#include <string_view>

#include "board/WX_DefType.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}
class WX_Jubbet;

class WX_GamePlay_EffectManager : public engine::Component {
 public:
  engine::GameObject* JubbetEffectCanvas = nullptr;
  engine::GameObject* JubbetEffectTextCanvas = nullptr;

  // The board-local position of a cell; later columns and rows stand in front.
  static engine::Vec3 GetPos(int posX, int posY);

  void Play_Effect_JubbetExplosion(int posX, int posY, WX_DefType::JUBBET_COLOR colorType);
  void Play_Effect_GetJubbetScore(int posX, int posY, int score);
  void Play_Effect_GetParadeScore(int posX, int posY, int score);
  void Play_Effect_TimeJubbetBomb(int posX, int posY);
  void Play_Effect_Fog(int posX, int posY);
  void Play_Effect_PumpkinFire(int posX, int posY);
  void Play_Effect_Mold(int posX, int posY);
  void Play_Effect_Bacteria(int posX, int posY);
  void Play_Effect_IceBreak(int posX, int posY);
  void Play_Effect_Blizzard(int posX, int posY);
  void Play_Effect_Ice(int posX, int posY);

  static constexpr float kExplosionLife = 1.0f;
  static constexpr float kLabelLife = 1.0f;

 private:
  engine::GameObject* Spawn(std::string_view templateName, engine::GameObject* parent, engine::Vec3 local,
                            const engine::Vec3* scale, bool switchOn, std::string_view state, float lifetime);
  void ShowScore(int posX, int posY, int score, WX_DefType::JUBBET_COLOR colour);
  engine::Routine DespawnEffect(engine::GameObject* go, float dTime);
  engine::Routine DespawnEffect_ForIce(WX_Jubbet* view, float dTime);
};
