#pragma once
// A collected goal piece (a broken candy, a delivered ice cream) flies from
// its cell along a short curve to the goal counter. Decoration only: the
// caller has already counted the goal, and nothing waits for the landing.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {
class GameObject;
}

class WX_ThrowAnimManager : public engine::Component {
 public:
  // The path "ThrowPath": its first point is placed in the scene (the object
  // "TweenPath" when there is one); the second is rewritten at every throw.
  std::vector<engine::Vec3> mPath{{0, 300, 0}, {0, 0, 0}};
  engine::GameObject* JubbetEffectCanvas = nullptr;

  void Managed_Start();
  void ThrowJubbet_Target(int posX, int posY, engine::Vec3 targetPos);
  void ThrowJubbet_Bring(int posX, int posY, engine::Vec3 targetPos);

  static constexpr float kFlight = 0.7f;
  static constexpr float kRest = 0.2f;
  // The flying copy's name while it is out.
  static constexpr const char* kFlyingName = "GoalPieceFlight";

 private:
  engine::Routine Throw(int posX, int posY, engine::Vec3 targetPos, std::string sprite);
  void ThrowJubbetComplete(engine::GameObject* copy, std::string ownName, bool pickable);
  engine::Routine ThrowJubbetComplete_Delay(engine::GameObject* copy, std::string ownName, bool pickable);
};
