#pragma once
// A chocolate layer object: the cell it covers, for the hammer's tap.
#include "platform/core/Component.h"

class Chocolate : public engine::Component {
 public:
  int PosX = 0;
  int PosY = 0;
};
