#pragma once
// The candy dish: a plain piece cleared beside it, a beam or a cannon's ray
// sets it off; at the end of that turn it throws a candy at a random plain
// piece without a stripe, which becomes a candy of its colour.
#include <optional>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/time/Routine.h"

namespace engine {
class GameObject;
}
class WX_GameJubbetSetter;
class WX_CreatureClearing;

class WX_GamePlay_PumpkinManager {
 public:
  static constexpr float kLandingWait = 0.5f;

  // A dish was set off this turn: the dish phase runs.
  bool IsCheck = false;
  WX_GameJubbetSetter* mWX_GameJubbetSetter = nullptr;
  engine::GameObject* JubbetEffectCanvas = nullptr;
  WX_CreatureClearing* mClearing = nullptr;

  virtual ~WX_GamePlay_PumpkinManager() = default;
  // A cleared cell next to a dish sets it off.
  virtual void CheckPumpkinAround(int posX, int posY);
  // A beam or a ray reaching the dish sets it off.
  virtual void ForceActive(int posX, int posY);
  // The dishes' turn: each dish set off throws, a frame apart.
  virtual engine::Routine StartPumpkinAction();
  static bool IsCheckAvalabelToChangeCandy(int ranX, int ranY);
  // One throw: the target is a candy at once and shows one once it lands.
  // The target, or nothing when no piece qualifies.
  std::optional<Data_JubbetPos> ChangeNormalToTarget(int posX, int posY);
};
