#pragma once
// Tuning the stages to the bot: one long run of every stage on game data
// whose stages cannot be cleared, so each run shows how its score and goals
// grow move by move; from that, the moves and star points that give each
// stage its win rate.
#include <map>
#include <string>
#include <vector>

#include "StagePlayer.h"
#include "StageTable.h"

namespace bot {

// Moves of the tuning runs; no stage is tuned to more.
constexpr int kTuneMoves = 50;

// The share of runs the bot should win: 97% at stage 1, falling gently.
double TargetWinRate(int stage);

struct Suggestion {
  int stage = 0;
  int moves = 0;
  int target = 0;  // candies or ice creams to bring; other missions keep theirs
  int star[3] = {0, 0, 0};
  double winRate = 0;  // what the tuning runs give with these values
};

// Moves stay as shipped; a candy or ice-cream stage whose count the bot
// reaches too rarely asks for fewer, and a chocolate stage (whose count is
// its board's) gets more moves. Then the first star, the clear score, is set
// so that the share of runs reaching it with every goal met is the target;
// the other two stars keep their ratio to it.
Suggestion Suggest(const StageInfo& stage, const std::vector<StageRun>& runs, double targetWinRate);

// A copy of the assets folder whose game data has every stage's star points
// out of reach and `moves` moves; false and a message when it cannot be made.
bool MakeUnclearableAssets(const std::string& assets, const std::string& into, int moves, std::string& error);

}  // namespace bot
