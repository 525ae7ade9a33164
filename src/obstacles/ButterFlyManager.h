#pragma once
// Butterflies.
// The clearing engine calls these hooks; the blocker's own rules fill them in.
#include "platform/core/Routine.h"

class ButterFlyManager {
 public:
  virtual ~ButterFlyManager() = default;
  // The butterfly on the cell flies off and a new one is queued.
  virtual void DefeatButterFly(int /*x*/, int /*y*/) {}
  // The butterflies' turn; the turn waits for it.
  virtual engine::Routine MoveButterFly() { co_return; }
};
