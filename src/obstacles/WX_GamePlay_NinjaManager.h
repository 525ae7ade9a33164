#pragma once
// Ninjas: their turn phase and the busy flag the turn's hand-back clears.
#include "platform/core/Routine.h"

class WX_GamePlay_NinjaManager {
 public:
  // Set by the phase; the next turn's start clears it.
  bool IsCheck = false;
  // The phase waits while shurikens' clears are under way.
  bool isLoopForAllDestroyJubbet = false;

  virtual ~WX_GamePlay_NinjaManager() = default;
  virtual engine::Routine CheckAroundNinja() {
    IsCheck = true;
    co_return;
  }
};
