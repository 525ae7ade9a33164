#pragma once
// What must hold of the board once a turn has ended: nothing is still
// falling or coming out of a warp, no fall, slide or refill is left to do
// (so every cell the pieces can reach has one), and every piece stands on
// its own cell, shown by a live view that knows its cell.
#include <string>
#include <vector>

#include "board/WX_GamePlayDatas.h"

class WX_Jubbet_Checker;

namespace bot {

class BoardCheck {
 public:
  // The board model alone: moves under way and moves still to make, by the
  // planners of the turn (a copy of the checker is asked, so nothing changes).
  static std::vector<std::string> Unfilled(const WX_Jubbet_Checker& checker);
  // Also the piece objects that show the board.
  static std::vector<std::string> Unsettled(const WX_Jubbet_Checker& checker);
};

}  // namespace bot
