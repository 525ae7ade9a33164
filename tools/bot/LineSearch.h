#pragma once
// The bot's choice of a line: a depth-first search over a read-only board
// that stops after a fixed number of nodes and keeps the longest line it has
// seen. On an ice-cream stage the pieces under an ice cream count for more,
// the more the lower it stands, and those around the piece it stands on a
// little more (a player brings the nearest ice cream down first). Start cells
// are those a finger may start on (AllowTouch); the line goes on through the
// eight neighbours by the board's join rule.
#include <cstdint>
#include <random>
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_GamePlayDatas.h"

namespace bot {

struct LineChoice {
  std::vector<Data_JubbetPos> cells;  // first piece first
  int nodes = 0;                      // search nodes spent
};

class LineSearch {
 public:
  static constexpr int kDefaultBudget = 3000;

  // May `next` follow `last` in a drawn line? The line drag's own rule.
  static bool CanFollow(const WX_Data_Jubbet& last, const WX_Data_Jubbet& next);
  static bool CanStart(const WX_Data_Jubbet& cell) { return cell.AllowTouch; }

  // The longest line (by that count) found within `nodeBudget` extensions of a line; ties
  // go by `rng`, so one seed gives one answer. With `goodEnough` the first
  // line of that length ends the search, as a player takes the first good
  // line seen. Fewer than three cells when the board has no line.
  static LineChoice FindLongest(const WX_GamePlayDatas::Grid& board, int nodeBudget, std::mt19937_64& rng,
                                int goodEnough = 0);
};

}  // namespace bot
