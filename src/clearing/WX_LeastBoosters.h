#pragma once
// The in-game boosters until they are written: none is ever waiting for a
// target, so the board keeps its touch, and the friend-help offer is not
// made; each request says so at debug level.
#include "board/WX_BoardNeighbours.h"

class WX_LeastBoosters : public WX_BoardBoosters {
 public:
  bool IsBoosterActive(Booster) const override { return false; }
  bool WandAllowItemTouch() const override { return false; }
  void BoosterTouchJubbet(Booster booster, int x, int y) override;
  void ShowItemPer() override;
};
