#pragma once
// The board's size for the current stage; the board setter writes it.
#include "platform/core/Component.h"

namespace blockpuzzle {

class GameBalanceDatas : public engine::Component {
 public:
  int TileWidth = 9;
  int TileHeight = 9;
};

}  // namespace blockpuzzle
