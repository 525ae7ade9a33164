#pragma once
// The ink pot: a plain piece cleared beside it, a beam or a cannon's ray sets
// it off; at the end of that turn it throws one ink ball at a random plain
// piece that is not black, and the piece turns black. The throw's arc is
// shared with the candy dish.
#include <functional>
#include <optional>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/Math.h"
#include "platform/core/time/Routine.h"

namespace engine {
class GameObject;
}
class WX_GameJubbetSetter;

class WX_GamePlay_InkManager {
 public:
  static constexpr float kShotWait = 0.5f;
  static constexpr float kFlight = 0.3f;
  static constexpr float kSplashSeconds = 0.5f;
  // The ball leaves this far above its pot.
  static constexpr float kThrowLift = 70;

  // A pot was set off this turn: the ink phase runs.
  bool IsCheck = false;
  WX_GameJubbetSetter* mWX_GameJubbetSetter = nullptr;
  engine::GameObject* JubbetEffectCanvas = nullptr;

  virtual ~WX_GamePlay_InkManager() = default;
  // A cleared cell next to a pot sets it off.
  virtual void CheckInkAround(int posX, int posY);
  // A beam or a ray reaching the pot sets it off.
  virtual void ForceActive(int posX, int posY);
  // The pots' turn: every pot set off shoots, then throws.
  virtual engine::Routine StartInkAction();
  // One throw from the pot: the target turns black at once and looks black
  // once the ball lands. The target, or nothing when no piece qualifies.
  std::optional<Data_JubbetPos> ChangeNormalToTarget(int posX, int posY);
  static bool IsExistNoneBlackNormalJubbet();

  // A random cell drawn until `eligible` holds for it; nothing when no cell
  // of the board qualifies.
  static std::optional<Data_JubbetPos> DrawCell(const std::function<bool(int x, int y)>& eligible);
  // The middle point of a throw from `start` (the thrower at cell `from`) to
  // `end` (the target at cell `to`). A throw along a column bends to the side
  // `draw01` names; along a row it bows upward.
  static engine::Vec3 ThrowControlPoint(engine::Vec3 start, engine::Vec3 end, Data_JubbetPos from,
                                        Data_JubbetPos to, int draw01);
  // Flies `flyer` (under `canvas`, at the start point) through the control
  // point to the target cell in kFlight; `landed` on arrival.
  static void Throw(engine::GameObject* canvas, engine::GameObject* flyer, Data_JubbetPos from, Data_JubbetPos to,
                    std::function<void()> landed);
};
