#pragma once
// The chocolate layer under the pieces. The layer levels live on the
// under-layer grid; the break effects and the goal recount are the layer's
// own to add.
#include "board/WX_GamePlayDatas.h"

class WX_GamePlay_ChocolateManager {
 public:
  virtual ~WX_GamePlay_ChocolateManager() = default;

  // One hit at `level`: 3 and 2 lower the layer by one only when it is at
  // that level; 1 removes every layer whatever is left.
  virtual void DestroyChocolateTiles(int x, int y, int level) {
    if (!WX_GamePlayDatas::IsValidJubbetTilePos(x, y)) return;
    using TC = WX_DefType::TARGET_CHOCOLATE;
    TC& layer = WX_GamePlayDatas::ExternalTile[x][y].TargetChocolate;
    if (level == 3 && layer == TC::CHOCOLATE_3) layer = TC::CHOCOLATE_2;
    else if (level == 2 && layer == TC::CHOCOLATE_2) layer = TC::CHOCOLATE_1;
    else if (level == 1) layer = TC::NORMAL;
  }
};
