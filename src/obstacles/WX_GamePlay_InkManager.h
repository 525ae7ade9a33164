#pragma once
// The ink pot.
// The clearing engine calls these hooks; the blocker's own rules fill them in.
#include "platform/core/Routine.h"

class WX_GamePlay_InkManager {
 public:
  // A pot was set off this turn: the ink phase runs.
  bool IsCheck = false;

  virtual ~WX_GamePlay_InkManager() = default;
  // A cleared cell next to a pot sets it off.
  virtual void CheckInkAround(int /*x*/, int /*y*/) {}
  // A line beam passing over the pot sets it off.
  virtual void ForceActive(int /*x*/, int /*y*/) {}
  // The pots' turn; the turn waits for it.
  virtual engine::Routine StartInkAction() {
    IsCheck = false;
    co_return;
  }
};
