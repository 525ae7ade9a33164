// tool_bot --selftest: the line search against an exhaustive search and the
// drawing rules, on boards small enough to know the answer.
#include "SelfTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include "BlockPlay.h"
#include "BlockTable.h"
#include "BoardCheck.h"
#include "LineSearch.h"
#include "StageTable.h"
#include "Tune.h"
#include "board/WX_Jubbet_Checker.h"
#include "board/WX_GameJubbetSetter.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/StoreDatabase.h"

namespace bot {

namespace {

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using Grid = WX_GamePlayDatas::Grid;

// One letter a cell: r y o g p b k the seven colours, * a rainbow, c a candy,
// w a red piece in a web, i a blue ice piece, f a red butterfly left behind,
// m a mold, s snow, d an ice cream, . an empty cell, # no cell. Rows top first, the given
// rows at the bottom, empty cells above them.
WX_Data_Jubbet MakeCell(char ch) {
  WX_Data_Jubbet c;
  static const std::string colours = "ryogpbk";
  JT type = JT::NORMAL;
  JC colour = JC::RED;
  if (auto at = colours.find(ch); at != std::string::npos) colour = static_cast<JC>(at + 1);
  else if (ch == '*') type = JT::RAINBOW, colour = JC::RAINBOW;
  else if (ch == 'c') type = JT::TARGET;
  else if (ch == 'w') type = JT::SPIDER_WEB;
  else if (ch == 'i') type = JT::ICE, colour = JC::BLUE;
  else if (ch == 'f') type = JT::BUTTERFLY_DESTROY;
  else if (ch == 'm') type = JT::MOLD_1, colour = JC::MOLD_1;
  else if (ch == 's') type = JT::SNOW, colour = JC::SNOW;
  else if (ch == 'd') type = JT::BRING, colour = JC::NONE;
  else if (ch == '#') type = JT::EMPTY_1, colour = JC::NONE;
  else type = JT::EMPTY_2, colour = JC::NONE;
  c.SetJubbetType(type);
  c.JubbetColor = colour;
  WX_GameJubbetSetter::ApplyRules(c);
  return c;
}

Grid Board(const std::vector<std::string>& rows) {
  Grid g;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) g[x][y] = MakeCell('.');
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int y = static_cast<int>(rows.size() - 1 - r);
    for (int x = 0; x < 7 && x < static_cast<int>(rows[r].size()); ++x) g[x][y] = MakeCell(rows[r][x]);
  }
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) g[x][y].PosX = x, g[x][y].PosY = y;
  return g;
}

// The longest line by trying every one, straight from the cell rules.
int Exhaustive(const Grid& g) {
  int best = 0;
  std::vector<Data_JubbetPos> path;
  bool used[7][9] = {};
  auto dfs = [&](auto&& self, int x, int y) -> void {
    best = std::max(best, static_cast<int>(path.size()));
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        int nx = x + dx, ny = y + dy;
        if ((!dx && !dy) || nx < 0 || ny < 0 || nx > 6 || ny > 8 || used[nx][ny]) continue;
        if (!LineSearch::CanFollow(g[x][y], g[nx][ny])) continue;
        used[nx][ny] = true;
        path.push_back({nx, ny});
        self(self, nx, ny);
        path.pop_back();
        used[nx][ny] = false;
      }
  };
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) {
      if (!LineSearch::CanStart(g[x][y])) continue;
      used[x][y] = true;
      path = {{x, y}};
      dfs(dfs, x, y);
      used[x][y] = false;
    }
  return best;
}

// The empty list when the line is drawable, else what is wrong with it.
std::string Drawable(const Grid& g, const std::vector<Data_JubbetPos>& line) {
  std::set<std::pair<int, int>> seen;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto& p = line[i];
    if (p.PosX < 0 || p.PosX > 6 || p.PosY < 0 || p.PosY > 8) return "off the board";
    if (!seen.insert({p.PosX, p.PosY}).second) return "a cell twice";
    if (i == 0) {
      if (!LineSearch::CanStart(g[p.PosX][p.PosY])) return "starts on an untouchable cell";
      continue;
    }
    const auto& q = line[i - 1];
    if (std::abs(p.PosX - q.PosX) > 1 || std::abs(p.PosY - q.PosY) > 1) return "a step skips cells";
    if (!LineSearch::CanFollow(g[q.PosX][q.PosY], g[p.PosX][p.PosY])) return "a step breaks the join rule";
  }
  return "";
}

Grid RandomBoard(std::mt19937_64& rng, const std::string& alphabet, int columns, int rows) {
  std::vector<std::string> lines(static_cast<std::size_t>(rows), std::string(7, '.'));
  for (auto& l : lines)
    for (int x = 0; x < columns; ++x) l[static_cast<std::size_t>(x)] = alphabet[rng() % alphabet.size()];
  return Board(lines);
}

TEST(LineSearchRules, JoinRuleByPair) {
  struct Case {
    char last, next;
    bool joins;
  } cases[] = {
      {'r', 'r', true},  {'r', 'b', false}, {'r', '*', true},  {'*', 'b', true},  {'*', '*', true},
      {'r', 'c', false}, {'r', 'w', true},  {'b', 'i', true},  {'r', 'i', false},
      {'r', 'f', false}, {'f', 'r', true},  {'*', 'f', false}, {'f', '*', false}, {'r', 'm', false},
      {'*', 'c', false}, {'r', '.', false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineSearch::CanFollow(MakeCell(c.last), MakeCell(c.next)), c.joins) << c.last << " then " << c.next;
  // Starting only needs a touchable piece: a butterfly's leftover may, a candy may not.
  EXPECT_TRUE(LineSearch::CanStart(MakeCell('f')));
  EXPECT_TRUE(LineSearch::CanStart(MakeCell('w')));
  EXPECT_FALSE(LineSearch::CanStart(MakeCell('c')));
  EXPECT_FALSE(LineSearch::CanStart(MakeCell('.')));
}

TEST(LineSearch, ShapedBoards) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int length;
  } cases[] = {
      {"a row of three", {"rrrbyby"}, 3},
      {"an L through a diagonal", {"r......", ".r.....", ".r....."}, 3},
      {"a rainbow bridges two colours", {"rr*bb.."}, 5},
      {"two colours never touch directly", {"rrbb..."}, 2},
      {"a candy breaks the row", {"rrcrr.."}, 2},
      {"a butterfly leftover starts but never joins", {"frr.rrf"}, 3},
      {"web and ice pieces join by colour", {"rwr.bib"}, 3},
      {"isolated pieces", {"r.r.r.r", ".......", "b.b.b.b"}, 1},
  };
  for (const Case& c : cases) {
    std::mt19937_64 rng(7);
    Grid g = Board(c.rows);
    LineChoice got = LineSearch::FindLongest(g, 1000, rng);
    int expected = c.length < 2 ? 0 : c.length;  // single cells are no line
    EXPECT_EQ(static_cast<int>(got.cells.size()), expected) << c.name;
    EXPECT_EQ(Drawable(g, got.cells), "") << c.name;
  }
}

// Under ice creams a shorter line is worth more: it brings them down. Both
// players take it, the casual one as soon as it is seen.
TEST(LineSearch, PrefersTheLineUnderTheIceCreams) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::string colour;          // of the line taken
    int length, casualLength;    // cells of the expert's line and of the casual one (first of six)
  } cases[] = {
      {"three under two ice creams beat four elsewhere", {"d.d....", "rrr....", "...bbbb"}, "r", 3, 3},
      {"three with one under an ice cream beat six elsewhere", {"d......", "r..bbbb", ".rr.bb."}, "r", 3, 3},
      {"with no ice cream the longest", {"rrr....", "...bbbb"}, "b", 4, 4},
      // It cannot fall through a hole, only slide aside into the column beside.
      {"on a hole the line beside it beats one under the hole", {"rd.....", "r#.....", "rbbbb.."}, "r", 3, 3},
  };
  for (const Case& c : cases)
    for (int goodEnough : {0, 6}) {
      std::mt19937_64 rng(3);
      Grid g = Board(c.rows);
      LineChoice got = LineSearch::FindLongest(g, 100000, rng, goodEnough);
      ASSERT_EQ(Drawable(g, got.cells), "") << c.name;
      ASSERT_EQ(static_cast<int>(got.cells.size()), goodEnough ? c.casualLength : c.length)
          << c.name << ", good enough " << goodEnough;
      const auto& first = g[got.cells[0].PosX][got.cells[0].PosY];
      EXPECT_EQ(first.JubbetColor == JC::RED ? "r" : "b", c.colour) << c.name;
    }
}

// A casual glance takes the first line of six, unless an ice cream is on the
// board: then a line under it, wherever the search starts.
TEST(LineSearch, TheCasualGlanceLooksUnderTheIceCream) {
  // Two snakes, each with one end under the ice cream: from the other end
  // six pieces come before one under it.
  const Grid g = Board({"d......", "rrrrbbb", "bbbbrrr"});
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    std::mt19937_64 rng(seed);
    LineChoice got = LineSearch::FindLongest(g, 100000, rng, 6);
    ASSERT_EQ(Drawable(g, got.cells), "") << "seed " << seed;
    const bool under = std::ranges::any_of(got.cells, [](const Data_JubbetPos& p) { return p.PosX == 0 && p.PosY < 2; });
    EXPECT_TRUE(under) << "seed " << seed << ": a line of " << got.cells.size() << " beside the ice cream's";
  }
}

TEST(LineSearch, FindsTheLongestLineOnSmallBoards) {
  std::mt19937_64 boards(2024);
  for (int round = 0; round < 300; ++round) {
    Grid g = RandomBoard(boards, "rrrbbb*cwf.", 4, 4);
    int best = Exhaustive(g);
    std::mt19937_64 rng(static_cast<std::uint64_t>(round));
    LineChoice got = LineSearch::FindLongest(g, 100000, rng);
    ASSERT_EQ(Drawable(g, got.cells), "") << "round " << round;
    EXPECT_EQ(static_cast<int>(got.cells.size()), best < 2 ? 0 : best) << "round " << round;
  }
}

// The casual player's search: the first line of the wanted length, never
// longer; a board without one still gives its longest.
TEST(LineSearch, GoodEnoughTakesTheFirstLineOfThatLength) {
  std::mt19937_64 boards(77);
  int stoppedEarly = 0;
  for (int round = 0; round < 200; ++round) {
    Grid g = RandomBoard(boards, "rrrbbb*cwf.", 4, 4);
    const int best = Exhaustive(g);
    for (int want : {3, 5}) {
      std::mt19937_64 rng(static_cast<std::uint64_t>(round));
      LineChoice got = LineSearch::FindLongest(g, 100000, rng, want);
      ASSERT_EQ(Drawable(g, got.cells), "") << "round " << round;
      const int expected = best < 2 ? 0 : std::min(best, want);
      EXPECT_EQ(static_cast<int>(got.cells.size()), expected) << "round " << round << " want " << want;
      stoppedEarly += best > want;
    }
  }
  EXPECT_GT(stoppedEarly, 20);  // the boards do hold longer lines
}

TEST(LineSearch, KeepsToItsBudgetOnCrowdedBoards) {
  std::mt19937_64 boards(99);
  for (int budget : {1, 20, 300, 3000}) {
    for (int round = 0; round < 40; ++round) {
      Grid g = RandomBoard(boards, "rygb**cwifm", 7, 9);
      std::mt19937_64 rng(static_cast<std::uint64_t>(round));
      LineChoice got = LineSearch::FindLongest(g, budget, rng);
      EXPECT_LE(got.nodes, budget);
      EXPECT_EQ(Drawable(g, got.cells), "") << "budget " << budget << " round " << round;
    }
  }
  // However small the budget, a board with a line gets one: full boards of
  // four colours (the early stages) and crowded ones with obstacles.
  for (const char* alphabet : {"rygb", "rygb**cwifm"}) {
    for (int round = 0; round < 40; ++round) {
      Grid g = RandomBoard(boards, alphabet, 7, 9);
      std::mt19937_64 big(1);
      if (LineSearch::FindLongest(g, 100000, big).cells.size() < 3) continue;
      for (int budget : {2, 5, 20, 150}) {
        std::mt19937_64 rng(static_cast<std::uint64_t>(round));
        LineChoice got = LineSearch::FindLongest(g, budget, rng);
        EXPECT_GE(got.cells.size(), 3u) << alphabet << " budget " << budget << " round " << round;
        EXPECT_LE(got.nodes, budget);
      }
    }
  }
  // One colour everywhere: a line through all 63 cells exists, and the search
  // stops as soon as it has one instead of spending the rest.
  Grid full = Board(std::vector<std::string>(9, "rrrrrrr"));
  std::mt19937_64 rng(1);
  LineChoice got = LineSearch::FindLongest(full, 5000, rng);
  EXPECT_EQ(got.cells.size(), 63u);
  EXPECT_LT(got.nodes, 1000);
  EXPECT_EQ(Drawable(full, got.cells), "");
}

TEST(LineSearch, SeedDecidesTies) {
  Grid g = Board({"rrr.rrr", ".......", "bbb.bbb"});
  auto pick = [&](std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    return LineSearch::FindLongest(g, 1000, rng).cells;
  };
  EXPECT_EQ(pick(5), pick(5));
  std::set<std::vector<std::pair<int, int>>> lines;
  for (std::uint64_t s = 0; s < 20; ++s) {
    std::vector<std::pair<int, int>> l;
    for (auto& p : pick(s)) l.emplace_back(p.PosX, p.PosY);
    lines.insert(l);
  }
  EXPECT_GT(lines.size(), 1u);
}

TEST(BoardCheck, OnlyCellsThePiecesCanReachMustBeFull) {
  const std::vector<std::string> full(9, "rgbyrgb");
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    std::size_t problems;
  } cases[] = {
      {"a full board", full, 0},
      {"a hole under a piece", {"rgbyrgb", "rgbyrgb", "rgbyrgb", "rgbyrgb", "rgb.rgb", "rgbyrgb", "rgbyrgb",
                                "rgbyrgb", "rgbyrgb"}, 1},
      {"a hole in the top row", {"rgb.rgb", "rgbyrgb", "rgbyrgb", "rgbyrgb", "rgbyrgb", "rgbyrgb", "rgbyrgb",
                                 "rgbyrgb", "rgbyrgb"}, 1},
      {"holes under a wall of snow stay", {"rgbyrgb", "rgbyrgb", "rgbyrgb", "rgbyrgb", "rgbyrgb", "sssssss",
                                           ".......", "rgbyrgb", "rgbyrgb"}, 0},
      {"a column without a top is never refilled", {"#mbyrgb", ".gbyrgb", "rgbyrgb", "rgbyrgb", "rgbyrgb",
                                                    "rgbyrgb", "rgbyrgb", "rgbyrgb", "rgbyrgb"}, 0},
  };
  for (const Case& c : cases) {
    WX_GamePlayDatas::Reset();
    WX_GamePlayDatas::InitTiles();
    WX_GamePlayDatas::JubbetTile = Board(c.rows);
    auto got = BoardCheck::Unfilled(WX_Jubbet_Checker{});
    EXPECT_EQ(got.size(), c.problems) << c.name << (got.empty() ? "" : ": " + got[0]);
  }
  WX_GamePlayDatas::JubbetTile = Board(full);
  WX_GamePlayDatas::JubbetTile[3][4].isTween = true;
  EXPECT_EQ(BoardCheck::Unfilled(WX_Jubbet_Checker{}).size(), 1u);
  WX_GamePlayDatas::Reset();
}

// Runs whose turn k (from 1) has score base + step * i and the goal count
// count(i, k), for i = 0..n-1.
std::vector<StageRun> Runs(int n, int turns, double base, double step, int (*count)(int i, int k)) {
  std::vector<StageRun> out(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    for (int k = 1; k <= turns; ++k) {
      TurnMark t;
      t.score = (base + step * i) * k / turns;
      t.collected = count(i, k);
      t.goalsMet = t.collected > 0;
      out[static_cast<std::size_t>(i)].turns.push_back(t);
    }
  return out;
}

TEST(Tune, SuggestsWhatGivesTheTargetWinRate) {
  StageInfo score{5, 1, 3, "score", 0, {56500, 102000, 147500}};
  // Ten runs end on 40000, 41000, ... 49000: eight of them reach 42000.
  Suggestion g = Suggest(score, Runs(10, 3, 40000, 1000, [](int, int) { return 1; }), 0.8);
  EXPECT_EQ(g.moves, 3);
  EXPECT_EQ(g.star[0], 42000);
  EXPECT_EQ(g.star[1], 75800) << "the shipped ratio of the stars stays";
  EXPECT_EQ(g.star[2], 109600);
  EXPECT_DOUBLE_EQ(g.winRate, 0.8);

  // Candies collected by move 3: 0 to 4; six runs of ten reach 2.
  StageInfo candies{6, 1, 3, "candies", 5, {1000, 1800, 2600}};
  g = Suggest(candies, Runs(10, 3, 1000, 100, [](int i, int) { return i % 5; }), 0.6);
  EXPECT_EQ(g.target, 2);
  EXPECT_EQ(g.moves, 3);
  EXPECT_DOUBLE_EQ(g.winRate, 0.6);

  // Chocolate is all gone only at move 5, so the stage needs five moves.
  StageInfo chocolate{7, 1, 3, "chocolates", 14, {1000, 1800, 2600}};
  g = Suggest(chocolate, Runs(10, 8, 1000, 100, [](int, int k) { return k >= 5 ? 14 : 0; }), 0.9);
  EXPECT_EQ(g.moves, 5);
  EXPECT_EQ(g.target, 14);
}

// Stars count for won runs only, moves left are the wins' mean, and only the
// run's seeds make a stage's row; the CI rows take their own seeds.
TEST(StageTable, RowsAndTheirCheckRows) {
  const std::vector<StageInfo> stages = {
      {1, 1, 20, "score", 0, {100, 200, 300}},
      {2, 1, 20, "candies", 3, {100, 200, 300}},
      {3, 1, 20, "candies", 3, {100, 200, 300}},
  };
  EXPECT_EQ(CheckStages(stages), std::vector<int>{2});
  const TableRun run{4, 3};  // seeds 3 to 6
  ProfileRuns results;
  for (const Profile& p : Profiles())
    for (const StageInfo& s : stages) results[p.name][s.number];
  auto& expert = results["expert"][2];
  // Seeds 1 and 2 only for the CI rows; a lost run's stars never count.
  for (auto [seed, won, stars, left, score] :
       {std::tuple{1ull, true, 3, 9, 1000.0}, {2ull, false, 0, 0, 10.0}, {3ull, true, 3, 4, 400.0},
        {4ull, true, 2, 2, 300.0}, {5ull, false, 3, 0, 100.0}, {6ull, true, 1, 0, 200.0}}) {
    StageRun& r = expert.emplace_back();
    std::tie(r.profile, r.stage, r.seed, r.won, r.stars, r.movesLeft, r.score) =
        std::tuple{"expert", 2, seed, won, stars, left, score};
  }
  const std::string table = Table(stages, results, run);
  EXPECT_NE(table.find("| 2 | candies 3 | 20 | 100 / 200 / 300 | expert | 75% | 50% | 25% | 2.0 | 250 | 2.50 |"),
            std::string::npos)
      << table;
  EXPECT_NE(table.find("| 1 | 3 | expert | 75% | 50% | 25% | 2.0 |"), std::string::npos) << "the chapter row";
  // Seeds 1 to 5 for CI: 3 of 5 won, 2 of them with three stars.
  EXPECT_NE(table.find("| 2 | expert | 60% | 60% | 40% | 5.0 | 362 |"), std::string::npos) << table;

  std::string rows, error;
  EXPECT_EQ(ReadCheckStages(table, rows, error), std::vector<int>{2});
  EXPECT_EQ(rows, CheckRows({2}, results));
  EXPECT_EQ(table.substr(table.size() - rows.size()), rows) << "the CI rows end the table";
  expert[0].score = 1005;
  const std::string fresh = CheckRows({2}, results);
  EXPECT_NE(fresh, rows);
  const std::string rewritten = ReplaceCheckRows(table, fresh);
  EXPECT_EQ(rewritten.substr(0, table.size() - rows.size()), table.substr(0, table.size() - rows.size()));
  EXPECT_EQ(rewritten.substr(rewritten.size() - fresh.size()), fresh);
  EXPECT_TRUE(ReadCheckStages("# a table without CI rows\n", rows, error).empty());
  EXPECT_FALSE(error.empty());
}

// The plan plays each profile's seeds and, where the run's seeds miss them,
// the CI rows' seeds too.
TEST(StageTable, PlanCoversTheCheckRows) {
  const std::vector<StageInfo> stages = {{1, 1, 20, "score", 0, {}}, {2, 1, 20, "ice creams", 3, {}}};
  for (auto [seed, runs, extra] : {std::tuple{1ull, 50, 0}, {1ull, 3, 2}, {10ull, 5, 5}}) {
    std::set<std::tuple<std::string, int, unsigned long long>> got;
    for (const PlayOptions& o : TablePlan(stages, {runs, seed})) got.insert({o.profile, o.stage, o.seed});
    const std::size_t perProfile = 2 * static_cast<std::size_t>(runs) + static_cast<std::size_t>(extra);
    EXPECT_EQ(got.size(), Profiles().size() * perProfile) << "seed " << seed << " runs " << runs;
    for (const Profile& p : Profiles())
      for (unsigned long long s = kCheckSeed; s < kCheckSeed + kCheckRuns; ++s)
        EXPECT_TRUE(got.count({p.name, 2, s})) << p.name << " seed " << s;
  }
}

// A block session on a folder whose map's last stage is won plays nothing
// more: it says the map is done instead of playing that stage again.
TEST(BlockSession, EndsAtTheMapsLastStageWon) {
  std::string error;
  const int count = static_cast<int>(ReadBlockStages(error).size());
  ASSERT_GT(count, 0) << error;
  std::error_code ec;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path(ec) / ("wobblix-blockdone-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  engine::StoreDatabase::Open(dir / engine::StoreDatabase::kFileName);
  engine::PlayerPrefs::SetInt("LastClearStageNum", count);
  engine::PlayerPrefs::SetInt("StarCount_" + std::to_string(count), 2);
  engine::PlayerPrefs::Save();
  engine::StoreDatabase::Close();
  engine::StoreDatabase::Reset();
  const BlockSessionResult r = RunBlockSession(3, 1, dir, false);
  EXPECT_TRUE(r.mapDone);
  EXPECT_EQ(r.played, 0);
  EXPECT_TRUE(r.problems.empty()) << r.problems.front();
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

int RunSelfTest(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

}  // namespace bot
