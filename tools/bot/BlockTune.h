#pragma once
// Tuning the block stages to the bots: every stage played by every block
// profile with moves to spare, so each run shows how its score and goals
// grow tap by tap; from that, the move limit, score goal and star marks that
// give the stage the shares our table aims at.
#include <string>
#include <vector>

#include "BlockTable.h"

namespace bot {

// Moves of the tuning runs; more than any stage is tuned to.
constexpr int kBlockTuneMoves = 99;

// The shares a stage aims at, by its number: the casual player's wins
// falling from 95 % on the first stages to 55 % from stage 25 on, the random
// player's wins at most 30 % on stages 6 to 10 and 15 % after.
double CasualTarget(int stage);
double RandomCap(int stage);

struct BlockSuggestion {
  bool found = false;
  int moves = 0;
  int goal = 0;  // the score goal, also the first star
  int star2 = 0, star3 = 0;
  // Shares of the runs, in per cent, with these values.
  double random = 0, casual = 0, expert = 0, expert2 = 0, expert3 = 0;
};

// From the runs of one stage (by profile, played with kBlockTuneMoves
// moves): the moves, from `minMoves` on, and marks that keep the expert
// winning at least 90 % and its three stars at 15 to 50 % in all runs and
// in their first half, with the casual player nearest its target and the
// random one under its cap. Not found when no moves manage that.
BlockSuggestion SuggestBlock(int stage, const ProfileRuns& runs, int minMoves, bool drops);

// A copy of the assets folder whose block stages have kBlockTuneMoves moves
// each; false and a message when it cannot be made.
bool MakeBlockTuneAssets(const std::string& assets, const std::string& into, std::string& error);

}  // namespace bot
