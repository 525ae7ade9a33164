// The bot's own checks of its block table and tuner (run by --selftest).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BlockTable.h"
#include "BlockTune.h"

namespace bot {
namespace {

using blockpuzzle::GAME;

GAME Stage(int rows, const char* score, const char* carrots = "0", const char* share = "0", bool drops = false) {
  GAME g;
  std::string map = "1";
  for (int i = 1; i < rows * 9; ++i) map += "^1";
  g.cube_map_image = map;
  g.clearScore = score;
  g.collectMaterial = carrots;
  g.pollutionRemoveGoal = "0";
  g.removeCubePer = share;
  g.isDrop = drops ? "1" : "0";
  g.moveCount = "12";
  g.star_point_1 = score;
  g.star_point_2 = "2000";
  g.star_point_3 = "3000";
  return g;
}

StageRun OneRun(const std::string& profile, int stage, unsigned long long seed, bool won, int stars, double score) {
  StageRun r;
  r.profile = profile;
  r.stage = stage;
  r.seed = seed;
  r.won = won;
  r.stars = stars;
  r.score = score;
  return r;
}

// The CI rows are the first stage of each kind; a stage row counts stars of
// won runs only and the run's seeds only; the CI rows read back as written.
TEST(BlockTable, RowsRandomColumnAndCheckRows) {
  const std::vector<GAME> stages = {Stage(9, "1000"), Stage(12, "1000"), Stage(9, "1000", "2"),
                                    Stage(9, "1000", "0", "0", true), Stage(13, "1000", "3", "60")};
  EXPECT_EQ(BlockCheckStages(stages), (std::vector<int>{2, 3, 4, 5}));
  ProfileRuns results;
  for (const char* p : {"random", "casual", "expert"}) results[p][3];
  auto& expert = results["expert"][3];
  // Seeds 3 to 6 make the row; 1 to 5 the CI rows. A lost run's stars never count.
  for (auto [seed, won, stars, score] : {std::tuple{1ull, true, 3, 3100.0}, {2ull, false, 0, 10.0},
                                         {3ull, true, 3, 3000.0}, {4ull, true, 2, 2500.0},
                                         {5ull, false, 3, 900.0}, {6ull, true, 1, 1200.0}})
    expert.push_back(OneRun("expert", 3, seed, won, stars, score));
  results["random"][3].push_back(OneRun("random", 3, 3, true, 1, 1000));
  results["random"][3].push_back(OneRun("random", 3, 4, false, 0, 400));
  const std::string table = BlockTable(stages, results, 4, 3);
  EXPECT_NE(table.find("| 3 | 9 rows | score 1000, 2 carrots | 12 | 1000 / 2000 / 3000 | 50 % | - | - | - | 75 % | "
                       "50 % | 25 % |"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("| 4 | 9 rows, drops | score 1000 |"), std::string::npos) << table;
  EXPECT_NE(table.find("| 5 | 13 rows | score 1000, 3 carrots, 60 % cleared |"), std::string::npos) << table;
  EXPECT_NE(table.find("| 3 | expert | 60 % | 60 % | 40 % | 1902 |"), std::string::npos) << table;

  std::string rows, error;
  EXPECT_EQ(ReadCheckStages(table, rows, error), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(rows, BlockCheckRows({2, 3, 4, 5}, results));
  EXPECT_EQ(table.substr(table.size() - rows.size()), rows) << "the CI rows end the table";
  expert[0].score = 3105;
  EXPECT_NE(BlockCheckRows({2, 3, 4, 5}, results), rows) << "a score moved is a row changed";
}

// Twenty runs of a profile on the stage whose score grows by `perTap` a tap (plus `spread`
// per seed) for `taps` taps, every other goal met.
void Runs(ProfileRuns& out, const std::string& profile, int stage, double perTap, double spread, int taps) {
  for (int seed = 1; seed <= 20; ++seed) {
    StageRun r = OneRun(profile, stage, static_cast<unsigned long long>(seed), false, 0, 0);
    for (int k = 1; k <= taps; ++k) {
      TurnMark t;
      t.score = k * (perTap + spread * ((seed * 7) % 20));
      t.goalsMet = true;
      r.turns.push_back(t);
    }
    out[profile][stage].push_back(r);
  }
}

TEST(BlockTune, SuggestsMovesThatBindAndMarksForTheAims) {
  ProfileRuns runs;
  Runs(runs, "expert", 7, 400, 10, 14);
  Runs(runs, "casual", 7, 200, 10, 20);
  Runs(runs, "random", 7, 100, 5, 25);
  const BlockSuggestion s = SuggestBlock(7, runs, 8, false);
  ASSERT_TRUE(s.found);
  EXPECT_GE(s.moves, 8);
  EXPECT_LE(s.moves, 14) << "the expert still has groups when the moves run out";
  EXPECT_GE(s.expert, 90);
  EXPECT_LE(s.random, 100 * RandomCap(7));
  EXPECT_NEAR(s.casual, 100 * CasualTarget(7), 10);
  EXPECT_LT(s.goal, s.star2);
  EXPECT_LT(s.star2, s.star3);
  EXPECT_GE(s.expert2, 40);
  EXPECT_GE(s.expert3, 10);
  EXPECT_LE(s.expert3, 60);

  // Boards the expert empties in five taps: no limit from 8 binds, unless
  // drops keep them full.
  ProfileRuns shortRuns;
  Runs(shortRuns, "expert", 7, 400, 10, 5);
  Runs(shortRuns, "casual", 7, 200, 10, 5);
  Runs(shortRuns, "random", 7, 100, 5, 5);
  EXPECT_FALSE(SuggestBlock(7, shortRuns, 8, false).found);
  EXPECT_TRUE(SuggestBlock(7, shortRuns, 8, true).found);
  // A late stage where the casual player is as strong as the expert: no goal
  // keeps the expert's wins at 90 % and the casual's at 75 % or less.
  ProfileRuns even;
  for (const char* p : {"expert", "casual", "random"}) Runs(even, p, 26, 400, 10, 14);
  EXPECT_FALSE(SuggestBlock(26, even, 8, false).found);
}

}  // namespace
}  // namespace bot
