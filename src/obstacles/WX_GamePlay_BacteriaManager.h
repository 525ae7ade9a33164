#pragma once
// Bacteria: the spread flag that a cleared bacterium resets, and the
// spreading turn phase.
#include "platform/core/Routine.h"

class WX_GamePlay_BacteriaManager {
 public:
  // False once a bacterium was cleared this turn: then none spreads.
  static inline bool IsChange = true;

  static void Reset() { IsChange = true; }

  virtual ~WX_GamePlay_BacteriaManager() = default;
  // The bacteria's turn; the turn waits for it.
  virtual engine::Routine CheckEffectBacteria() { co_return; }
};
