#pragma once
// Bacteria dishes: their turn phase.
#include "platform/core/Routine.h"

class WX_GamePlay_BacteriaFactory {
 public:
  virtual ~WX_GamePlay_BacteriaFactory() = default;
  virtual engine::Routine CheckBacteriaFactory() { co_return; }
};
