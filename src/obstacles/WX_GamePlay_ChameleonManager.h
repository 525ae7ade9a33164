/*
 * Offers an overridable turn phase whose default finishes without changing anything.
 */
#pragma once
// Chameleons: their turn phase.
#include "platform/core/Routine.h"

class WX_GamePlay_ChameleonManager {
 public:
  virtual ~WX_GamePlay_ChameleonManager() = default;
  virtual engine::Routine ChangeChameleonJubbet() { co_return; }
};
