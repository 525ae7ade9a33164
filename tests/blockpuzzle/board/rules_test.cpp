// The board rules on grids alone: the group search, the left-shift and fall
// planning, the refill and overflow lists, the drop draw and the colour
// renaming.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/BlockStage.h"
#include "blockpuzzle/board/NetworkDataChecker.h"
#include "platform/base/Random.h"

namespace {

using namespace blockpuzzle;
using block_test::MakeGrid;
using block_test::Rows;
using Cells = std::vector<std::pair<int, int>>;

// Rows above the given ones are filled with empty rows up to nine.
Rows Nine(Rows bottom) {
  while (bottom.size() < 9) bottom.insert(bottom.begin(), ". . . . . . . . .");
  // The empty rows go in at the front because the last string is row y = 0. Given two rows, the
  // second lands at y 0, the first at y 1 and seven empty ones at y 2 to 8. Nine or more rows come
  // back as they were.
  return bottom;
}

// Keeps the order of the list, so comparing the result with a Cells literal also checks the order
// in which the rules found the blocks. Entries are dereferenced untested, so the list must hold no
// null.
Cells Positions(const BlockList& list) {
  Cells out;
  for (const Data_Block* c : list) out.emplace_back(c->PosX, c->PosY);
  return out;
}

// The view's four numbers are first column, first row, last column and last row, both ends
// included: {0, 3, 8, 11} takes in rows 3 to 11. x and y name the cell the search starts from.
struct GroupCase {
  const char* name;
  Rows rows;
  ViewWindow view;
  int x, y;
  Cells group;  // in the order found; empty: no group
};

// The start cell comes first in a group, and a lone block gives an empty list, not a list of one.
// In the ring the search climbs column 0 to (0, 2), goes right to (2, 2), down to (2, 0) and left
// to (1, 0). It does not enter the start again, so eight blocks give eight cells.
TEST(BlockGroupSearch, FindsTheGroupInsideTheView) {
  const ViewWindow all{0, 0, 8, 8};
  const GroupCase cases[] = {
      {"two touching blues", Nine({"B B . . . . . . ."}), all, 1, 0, {{1, 0}, {0, 0}}},
      {"a single blue", Nine({"B G . . . . . . ."}), all, 0, 0, {}},
      // Up first, then down, left and right, each followed to its end.
      {"depth first, up before right", Nine({"B G . . . . . . .", "B B . . . . . . ."}), all, 0, 0,
       {{0, 0}, {0, 1}, {1, 0}}},
      {"a ring is taken once", Nine({"B B B . . . . . .", "B G B . . . . . .", "B B B . . . . . ."}), all, 0, 0,
       {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}, {1, 0}}},
      {"a cover splits a row", Nine({"B B Br B B . . . ."}), all, 0, 0, {{0, 0}, {1, 0}}},
      {"a sugar crust splits a row", Nine({"B B Bs B B . . . ."}), all, 4, 0, {{4, 0}, {3, 0}}},
      {"sugar cubes group", Nine({"Q Q . . . . . . ."}), all, 0, 0, {{0, 0}, {1, 0}}},
      {"a covered start", Nine({"Br B . . . . . . ."}), all, 0, 0, {}},
      {"stones never group", Nine({"T T . . . . . . ."}), all, 0, 0, {}},
      {"bombs never group", Nine({"O O . . . . . . ."}), all, 0, 0, {}},
      {"ice never groups", Nine({"I I . . . . . . ."}), all, 0, 0, {}},
      {"obstacles never group", Nine({"X X . . . . . . ."}), all, 0, 0, {}},
      {"butter never groups", Nine({"U U . . . . . . ."}), all, 0, 0, {}},
      {"ingredients never group", Nine({"M M . . . . . . ."}), all, 0, 0, {}},
      {"an empty start", Nine({". . . . . . . . ."}), all, 0, 0, {}},
      {"cut at the view's top",
       {"B . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .",
        "G . . . . . . . .", "G . . . . . . . .", "G . . . . . . . .", "G . . . . . . . .", "G . . . . . . . .",
        "G . . . . . . . .", "G . . . . . . . ."},
       {0, 0, 8, 8}, 0, 7, {{0, 7}, {0, 8}}},
      {"cut at the view's bottom",
       {"G . . . . . . . .", "G . . . . . . . .", "G . . . . . . . .", "G . . . . . . . .", "G . . . . . . . .",
        "G . . . . . . . .", "G . . . . . . . .", "G . . . . . . . .", "B . . . . . . . .", "B . . . . . . . .",
        "G . . . . . . . .", "G . . . . . . . ."},
       {0, 3, 8, 11}, 0, 3, {}},
  };
  for (const auto& c : cases) {
    BlockGrid grid = MakeGrid(c.rows);
    EXPECT_EQ(Positions(BlockRules::CheckPoint(grid, c.view, c.x, c.y)), c.group) << c.name;
  }
}

TEST(BlockGroupSearch, AnyGroupLeftLooksOnlyInsideTheView) {
  // A pair above the view does not count; one inside it does.
  Rows rows = {"B B . . . . . . .", "G . . . . . . . .", "Y . . . . . . . .", "R . . . . . . . .",
               "G . . . . . . . .", "Y . . . . . . . .", "R . . . . . . . .", "G . . . . . . . .",
               "Y . . . . . . . .", "R . . . . . . . ."};
  BlockGrid grid = MakeGrid(rows);
  // The pair lies at y 9, and column 0 below it repeats green, yellow, red, so no other neighbours
  // match. A view ending at row 8 therefore holds no group, and the same view one row higher does.
  EXPECT_FALSE(BlockRules::Check2UpMatchBlock(grid, {0, 0, 8, 8}));
  EXPECT_TRUE(BlockRules::Check2UpMatchBlock(grid, {0, 1, 8, 9}));
}

// A move is {x, y, steps}, with x and y the cell before the shift: {4, 1, 3} takes the block at
// (4, 1) to (1, 1). Blocks that stay are not listed, so an empty list means nothing moves.
struct ShiftCase {
  const char* name;
  Rows rows;
  std::vector<Data_LeftMove> moves;
};

std::vector<Data_LeftMove> Column(int x, int from, int to, int s) {
  std::vector<Data_LeftMove> out;
  for (int y = from; y <= to; ++y) out.push_back({x, y, s});
  return out;
}

// Columns go left to right and each from y 0 up, because the test compares whole vectors and the
// plan must come in this order. Columns(3, 8, 9, 1) is six columns of nine moves, 54 entries.
std::vector<Data_LeftMove> Columns(int from, int to, int rows, int s) {
  std::vector<Data_LeftMove> out;
  for (int x = from; x <= to; ++x)
    for (auto m : Column(x, 0, rows - 1, s)) out.push_back(m);
  return out;
}

TEST(BlockLeftShift, PlansEachCaseOfTheRule) {
  const Rows full(9, "B G . R Y B G R Y");
  const Rows twoEmpty(9, "B G . . Y B G R Y");
  // On butter a block slides on to the first cell past it: from (4, 1) over butter in columns 2 to
  // 4 it stops at x 1, three steps, while butter out to column 0 lets it go four, to the board's
  // edge. In the last case A goes two to x 0, C is stopped after one by the obstacle at (0, 1),
  // and B follows by one to x 2.
  const ShiftCase cases[] = {
      {"an emptied column: the columns right of it move one, each bottom first", full, Columns(3, 8, 9, 1)},
      {"two emptied columns: two", twoEmpty, Columns(4, 8, 9, 2)},
      // The blocks above the lower column's top stand on blocks that stay.
      {"beside a lower column nothing moves",
       Nine({"B . G . . . . . .", "B . G . . . . . .", "B . G . . . . . .", "B R G . . . . . .",
             "B R G . . . . . .", "B R G . . . . . ."}),
       {}},
      {"standing on an obstacle, a gap below left: one step off", Nine({". G . . . . . . .", ". X . . . . . . ."}),
       {{1, 1, 1}}},
      {"standing on an obstacle beside a block that stays: none", Nine({". G . . . . . . .", "B X . . . . . . ."}),
       {}},
      {"on butter it slides across the empty row", Nine({". . . . B . . . .", "U U U U U . . . ."}), {{4, 1, 4}}},
      {"the slide ends where the butter ends", Nine({". . . . B . . . .", ". . U U U . . . ."}), {{4, 1, 3}}},
      {"at a butter edge it stops", Nine({". G . . . . . . .", "U X . . . . . . ."}), {}},
      {"an obstacle beside and below: none", Nine({"X G . . . . . . .", ". X . . . . . . ."}), {}},
      // B may go two by its row, but C above its left neighbour goes one.
      {"never past the column to its left from its row up", Nine({"X . C . . . . . .", ". . A B . . . . ."}),
       {{2, 0, 2}, {2, 1, 1}, {3, 0, 1}}},
  };
  for (const auto& c : cases) {
    BlockGrid grid = MakeGrid(c.rows);
    const auto moves = BlockRules::CheckAllHowDoMoveLeft(grid, {0, 0, 8, 8});
    EXPECT_EQ(moves, c.moves) << c.name;
  }
}

TEST(BlockFalls, EveryBlockFallsToTheNearestFixedBlockOrTheViewFloor) {
  // Column 0: blocks at rows 0, 2 and 4; column 1 stands on ice with a gap;
  // column 2 is above the view's floor at row 1.
  BlockGrid grid = MakeGrid(Nine({"B . . . . . . . .", ". G G . . . . . .", "B . . . . . . . .", ". I . . . . . . .",
                                  "B G . . . . . . ."}));
  const ViewWindow view{0, 0, 8, 8};
  // A fall counts the empty cells under a block down to the nearest fixed block or the floor. In
  // column 0 the block at row 2 has one gap below it and the block at row 4 has two, rows 1 and 3,
  // so they end stacked at rows 1 and 2. With the floor raised to row 2, the gap at row 1 no
  // longer counts and the block at row 4 falls one.
  EXPECT_EQ(BlockRules::CheckAllHowDoMoveDown(grid, view),
            (std::vector<Data_DownMove>{{0, 2, 1}, {0, 4, 2}, {1, 3, 1}, {2, 3, 3}}));
  // The floor is the view's bottom row.
  EXPECT_EQ(BlockRules::CheckHowDoMoveDown(grid, {0, 2, 8, 10}, 0, 4), 1);
}

TEST(BlockViewLists, RefillOverflowIngredientsAndStackHeight) {
  BlockGrid grid = MakeGrid({"G . . . . . . . .", "G . . . . . . . X", "Y . . . . . . . .", ". B . . . . . . .",
                             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                             ". . . . . . . . .", ". . . . . . . . .", "M B . . . . . . M"});
  const ViewWindow view{0, 0, 8, 8};
  // Refill: from the view's top down to the first block of each column.
  const auto blanks = BlockRules::CheckNoBlockArea(grid, view);
  // Column 1 gives 1 because the scan stops at its block on row 7; the six gaps under that block,
  // rows 1 to 6, are not listed. Column 8 gives rows 8 down to 1, above the ingredient on the
  // floor.
  auto inColumn = [&blanks](int x) {
    return std::count_if(blanks.begin(), blanks.end(), [x](const Data_Blank& b) { return b.PosX == x; });
  };
  EXPECT_EQ(blanks.front(), (Data_Blank{1, 8}));
  EXPECT_EQ(inColumn(0), 0);
  EXPECT_EQ(inColumn(1), 1);
  EXPECT_EQ(inColumn(2), 9);
  EXPECT_EQ(inColumn(8), 8);
  // Overflow: the rows above the view, obstacles spared.
  EXPECT_EQ(Positions(BlockRules::CheckOverBlock(grid, view, 1)), (Cells{{0, 9}}));
  // The last argument is the number of rows searched above the view's top: 1 reaches row 9, 2
  // reaches row 10 as well, and 0 finds nothing.
  EXPECT_EQ(Positions(BlockRules::CheckOverBlock(grid, view, 2)), (Cells{{0, 9}, {0, 10}}));
  EXPECT_TRUE(BlockRules::CheckOverBlock(grid, view, 0).empty());
  // Ingredients of the board's bottom row.
  EXPECT_EQ(Positions(BlockRules::CheckGetMaterial(grid, view)), (Cells{{0, 0}, {8, 0}}));
  // The highest block inside the view is on row 8, which makes a height of 9; the greens on rows 9
  // and 10 do not raise it. Obstacles add no height, so a floor made only of them measures 0.
  EXPECT_EQ(BlockRules::StackHeight(grid, view), 9);
  EXPECT_EQ(BlockRules::StackHeight(MakeGrid(Nine({"X X X X X X X X X"})), view), 0);
}

TEST(BlockBombs, BlastsItsEightNeighboursInsideTheViewButNotTheSturdyOnes) {
  // The bomb is at (1, 8). Of its eight neighbours, the obstacle at (2, 8), the butter at (1, 7)
  // and the ingredient at (0, 7) are spared, which leaves five. Lowering the view's top to row 8
  // takes away the three on row 9 and leaves two.
  BlockGrid grid = MakeGrid({"G G G . . . . . .", "B O X . . . . . .", "M U R . . . . . .", ". . . . . . . . .",
                             ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                             ". . . . . . . . .", ". . . . . . . . ."});
  // Right, left, up, down, down-left, up-left, down-right, up-right; the
  // obstacle, the butter and the ingredient stay.
  EXPECT_EQ(Positions(BlockRules::BombNeighbours(grid, {0, 0, 8, 9}, 1, 8)),
            (Cells{{0, 8}, {1, 9}, {0, 9}, {2, 7}, {2, 9}}));
  // With the view's top on the bomb's row, nothing above it is touched.
  EXPECT_EQ(Positions(BlockRules::BombNeighbours(grid, {0, 0, 8, 8}, 1, 8)), (Cells{{0, 8}, {2, 7}}));
}

TEST(BlockDropDraw, TheFirstRowWhoseRunningSumReachesTheDraw) {
  const std::vector<Data_DropBlock> table = {
      {DefType::BlockColor::BlueBlock, 50}, {DefType::BlockColor::GreenBlock, 30}, {DefType::BlockColor::RedBlock, 20}};
  // These draws sit on both sides of the running sums 50, 80 and 100. A sum equal to the draw is
  // enough, so 50 is still blue and 51 is green, and a weight of 50 covers exactly 50 of the draws
  // 1 to 100.
  const std::pair<int, DefType::BlockColor> draws[] = {{1, DefType::BlockColor::BlueBlock},
                                                       {50, DefType::BlockColor::BlueBlock},
                                                       {51, DefType::BlockColor::GreenBlock},
                                                       {80, DefType::BlockColor::GreenBlock},
                                                       {81, DefType::BlockColor::RedBlock},
                                                       {100, DefType::BlockColor::RedBlock}};
  for (auto [r, color] : draws) EXPECT_EQ(BlockRules::DrawDropColor(table, r), color) << r;
  // The weights reach only 60, so a draw of 61 runs past the last row and the result is empty. A
  // caller has to cope with getting no colour.
  const std::vector<Data_DropBlock> short60 = {{DefType::BlockColor::BlueBlock, 30},
                                               {DefType::BlockColor::GreenBlock, 30}};
  EXPECT_FALSE(BlockRules::DrawDropColor(short60, 61));
  EXPECT_FALSE(BlockRules::DrawDropColor({}, 1));
}

// The groups of every cell, as sets of positions.
std::vector<std::set<std::pair<int, int>>> AllGroups(const BlockGrid& grid) {
  // One entry for each cell, column by column, left empty where the cell has no group. An index
  // thus means the same cell in two grids of equal height: with nine rows, (2, 0) is entry 18.
  std::vector<std::set<std::pair<int, int>>> out;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < grid.Height(); ++y) {
      Cells g = Positions(BlockRules::CheckPoint(grid, {0, 0, 8, grid.Height() - 1}, x, y));
      out.emplace_back(g.begin(), g.end());
    }
  return out;
}

TEST(BlockColourRenaming, RenamesTheBasicColoursOnlyAndKeepsEveryGroup) {
  const Rows rows = Nine({"B B G R R Y . X O", "G B G R B Y Y Q Q", "P S S P B G R T M"});
  GAME record = block_test::BlockStage::Record(rows);
  const std::vector<std::string> original = SplitText(*record.cube_map_image, '^');
  const auto before = AllGroups(MakeGrid(rows));
  std::set<std::vector<std::string>> seen;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    // The renaming works in place, so each seed starts from a fresh copy; otherwise the results
    // would build on one another.
    std::vector<std::string> renamed = original;
    BlockRules::ShuffleBasicColors(renamed);
    seen.insert(renamed);
    for (std::size_t i = 0; i < original.size(); ++i) {
      const bool basic = original[i] == "1" || original[i] == "2" || original[i] == "3" || original[i] == "4" ||
                         original[i] == "16" || original[i] == "17";
      if (!basic) {
        EXPECT_EQ(renamed[i], original[i]) << "cell " << i;
      }
    }
    BlockGrid grid(9, 9);
    GameBlockSetter::FillCells(grid, renamed, SplitText(*record.cube_map_type, '^'));
    // This holds only if the renaming is one to one. Were green and red both given one colour, the
    // neighbours (2, 2) and (3, 2) would join and their sets would grow.
    EXPECT_EQ(AllGroups(grid), before) << "seed " << seed;
  }
  // A renaming that did nothing would leave one entry here. More than ten different results from
  // 40 seeds show that the outcome follows the random source.
  EXPECT_GT(seen.size(), 10u);
}

TEST(BlockColourRenaming, TwoColoursSwapOrStay) {
  std::vector<std::string> list = {"1", "3", "1", "5", "01"};
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random::Seed(seed);
    std::vector<std::string> renamed = list;
    BlockRules::ShuffleBasicColors(renamed);
    // Both outcomes, swapped or unchanged, pass. The two colours must stay apart, and entries 0
    // and 2, which start equal, must end equal.
    EXPECT_NE(renamed[0], renamed[1]);
    EXPECT_EQ(renamed[0], renamed[2]);
    EXPECT_EQ(renamed[3], "5");
    EXPECT_EQ(renamed[4], "01");  // compared as text, so not blue here
  }
}

}  // namespace
