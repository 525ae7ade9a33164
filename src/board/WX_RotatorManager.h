#pragma once
// The one data move of a piece between two cells (falls, slides, warps,
// ghost moves), and the rotators' turn phase.
#include "platform/core/Routine.h"

class WX_RotatorManager {
 public:
  virtual ~WX_RotatorManager() = default;
  static void ChangeJubbetData(int srcPosX, int srcPosY, int dstPosX, int dstPosY);
  // The rotators' turn; the turn waits for it.
  virtual engine::Routine MoveEffect_Rotator() { co_return; }
};
