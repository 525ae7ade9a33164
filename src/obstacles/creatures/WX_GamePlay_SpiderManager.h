#pragma once
// The web-break effect, played when a webbed piece is cleared or a cannon's
// ray tears its web.
#include "platform/core/time/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class WX_GamePlay_SpiderManager {
 public:
  // Owns the routines and tweens the manager starts besides its phase.
  engine::Component* mOwner = nullptr;

  virtual ~WX_GamePlay_SpiderManager() = default;

  static constexpr float kLife = 0.5f;

  // Parent of the board effects.
  engine::GameObject* JubbetEffectCanvas = nullptr;

  virtual void ShowEffect(int posX, int posY);

 private:
  engine::Routine Done(engine::GameObject* effect);
};
