#pragma once
// The stages as the game data ships them, and the table of a long run: every
// stage played by every profile, and a few short rows that CI plays again.
#include <map>
#include <string>
#include <vector>

#include "Profile.h"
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

// Runs by stage, and by profile name.
using StageRuns = std::map<int, std::vector<StageRun>>;
using ProfileRuns = std::map<std::string, StageRuns>;

// The runs of one stage and profile whose seeds lie in [seed, seed + runs),
// in seed order.
std::vector<const StageRun*> Pick(const ProfileRuns& results, const std::string& profile, int stage,
                                  unsigned long long seed, int runs);

struct RunTotals {
  int runs = 0;
  int moves = 0;
  double cpuSeconds = 0;
  double playCpuSeconds = 0;
  double longestTurn = 0;
};
RunTotals Totals(const ProfileRuns& results);

// The rows CI plays again: these seeds of every profile.
constexpr unsigned long long kCheckSeed = 1;
constexpr int kCheckRuns = 5;
// The heading the CI rows of a table stand under.
constexpr const char* kCheckHeading = "## Replayed in CI";
// The stages of those rows: the first of each mission kind but the score.
std::vector<int> CheckStages(const std::vector<StageInfo>& stages);

// The options of one run of a profile.
PlayOptions RunOptions(const Profile& profile, int stage, unsigned long long seed);

struct TableRun {
  int runsPerStage = 50;
  unsigned long long seed = 1;
};

// What the whole table needs played: every stage and profile over the run's
// seeds, and the check rows' seeds.
std::vector<PlayOptions> TablePlan(const std::vector<StageInfo>& stages, const TableRun& run);

// Per chapter and per stage, each profile: shares won and of two and three
// stars, mean moves left of the wins, mean score; then the check rows.
std::string Table(const std::vector<StageInfo>& stages, const ProfileRuns& results, const TableRun& run);
// Only the check rows of `checkStages`, as the table writes them.
std::string CheckRows(const std::vector<int>& checkStages, const ProfileRuns& results);

bool WriteTable(const std::string& file, const std::vector<StageInfo>& stages, const ProfileRuns& results,
                const TableRun& run, std::string& error);

// The check rows of a table file: its stages (empty with `error` when the
// file has none) and the rows' text.
std::vector<int> ReadCheckStages(const std::string& tableText, std::string& rows, std::string& error);
// The table text with its check rows replaced by `rows`.
std::string ReplaceCheckRows(const std::string& tableText, const std::string& rows);

}  // namespace bot
