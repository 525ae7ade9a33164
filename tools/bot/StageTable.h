#pragma once
// The stages as the game data ships them, and the table of a long run.
#include <map>
#include <string>
#include <vector>

#include "StagePlayer.h"

namespace bot {

struct StageInfo {
  int number = 0;
  int area = 0;  // the chapter
  int moves = 0;
  std::string mission;  // "score", "candies", "ice creams" or "chocolates"
  int target = 0;       // what the mission counts, 0 for the score
  int star[3] = {0, 0, 0};
};

// The stage records of a game-data file, in stage order.
bool ReadStages(const std::string& gameInfoFile, std::vector<StageInfo>& out, std::string& error);
const StageInfo* FindStage(const std::vector<StageInfo>& stages, int number);

struct RunTotals {
  int runs = 0;
  int moves = 0;
  double cpuSeconds = 0;
  double playCpuSeconds = 0;
  double longestTurn = 0;
};
RunTotals Totals(const std::map<int, std::vector<StageRun>>& results);

// Per stage: win rate, mean moves left of the wins, mean score against the
// star points; then per chapter.
std::string Table(const std::vector<StageInfo>& stages, const std::map<int, std::vector<StageRun>>& results,
                  int runsPerStage, unsigned long long seed, int budget);
bool WriteTable(const std::string& file, const std::vector<StageInfo>& stages,
                const std::map<int, std::vector<StageRun>>& results, int runsPerStage, unsigned long long seed,
                int budget, std::string& error);

}  // namespace bot
