// The stage reader: which record it takes, what it applies, and the records
// it refuses so that no board is built outside its cells.
#include <gtest/gtest.h>

#include <functional>

#include "blockpuzzle/BlockPercentChecker.h"
#include "blockpuzzle/BlockStage.h"
#include "blockpuzzle/DropModeManager.h"
#include "blockpuzzle/GameBalanceDatas.h"
#include "blockpuzzle/NetworkDataChecker.h"
#include "platform/core/LogCapture.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockStage;
using block_test::Rows;

// Nine copies of one nine-cell row make 81 cells. Nine rows is also the least the view takes: the
// refusal cases below show eight being turned away.
const Rows kNine(9, "B B G G R R Y Y B");

// The record is picked by its game_level and not by its place in the list: stage 1 sits at index 1
// and stage 2 at index 0, so a lookup by position would build the wrong height.
TEST(BlockStageReader, BuildsTheStageOfItsNumberFromTheMatchingRecord) {
  BlockStage s;
  ZESTREL tree;
  auto& games = tree.GAMEINFO.emplace().GAMEs;
  games.push_back(BlockStage::Record(Rows(10, "B B G G R R Y Y B")));
  games.back().game_level = "2";
  games.push_back(BlockStage::Record(kNine));  // stage 1, listed second
  // The stage data is static and is set after the fixture exists, so StartStage has to read it at
  // each call and not when the board is made.
  GamePlayDatas::GAMEINFOs = tree;
  GamePlayDatas::GameStageNum = 1;
  ASSERT_TRUE(s.board->StartStage());
  EXPECT_EQ(s.parts().balance->TileHeight, 9);
  // 9 rows of 9 cells give 81 starting blocks.
  EXPECT_EQ(s.parts().percent->startBlocksCount, 81);
  GamePlayDatas::GameStageNum = 2;
  // The same board object is started again, so the height must be replaced: 9 becomes 10.
  ASSERT_TRUE(s.board->StartStage());
  EXPECT_EQ(s.parts().balance->TileHeight, 10);
  GamePlayDatas::GameStageNum = 3;
  engine::test::LogCapture log;
  EXPECT_FALSE(s.board->StartStage());
  EXPECT_TRUE(log.Contains("block stage 3: not in the block game data"));
  // No data at all is a separate case from a number that isn't listed; both make the start return
  // false.
  GamePlayDatas::GAMEINFOs.reset();
  EXPECT_FALSE(s.board->StartStage());
}

// The record's fields are text, so each value here is also a parsing check: a fraction for the
// score, "0" for a goal that stays off, and comma lists for the drop table.
TEST(BlockStageReader, AppliesGoalsMovesAndTheDropTable) {
  BlockStage s;
  GAME r = BlockStage::Record(kNine);
  r.clearScore = "1500.5";
  r.collectMaterial = "0";
  r.removeCubePer = "70";
  r.pollutionRemoveGoal = "4";
  r.moveCount = "25";
  r.isDrop = "1";
  r.cubeImage = "1,2,3";
  r.imagePer = "50,30,20";
  ASSERT_TRUE(s.StartRecord(r));
  // Bound once and read again after the replays below, so those checks see the live goals and not
  // a copy from the first start.
  const BlockClearGoals& g = s.flow.goals;
  EXPECT_TRUE(g.ClearScoreSwitch && g.ClearDestroySwitch && g.ClearSugarSwitch && g.ClearMoveSwitch);
  EXPECT_FALSE(g.ClearMaterialSwitch);
  EXPECT_DOUBLE_EQ(g.ClearScore, 1500.5);
  EXPECT_EQ(g.CollectSugar, 4);
  EXPECT_DOUBLE_EQ(g.star_point_3, 3000);
  EXPECT_EQ(s.parts().percent->RemoveCubePer, 70);
  EXPECT_EQ(s.flow.moves, 25);
  EXPECT_FALSE(s.flow.unlimited);
  EXPECT_TRUE(GamePlayDatas::isDropMode);
  EXPECT_TRUE(s.parts().drop->isDropMode);
  using BC = DefType::BlockColor;
  // The two lists pair up by position and keep their order: colour 1 with 50 is blue, 2 with 30 is
  // green, 3 with 20 is red.
  EXPECT_EQ(GamePlayDatas::DropBlockList,
            (std::vector<Data_DropBlock>{{BC::BlueBlock, 50}, {BC::GreenBlock, 30}, {BC::RedBlock, 20}}));

  // A replay keeps every switch that was set; values and moves are the
  // record's again. Only "1" is drop mode; off, the table stays.
  for (const char* drop : {"true", ""}) {
    // The new record names no drop table and has a zero score, yet the score switch stays on. Zero
    // moves means unlimited, as the checks below show.
    GAME again = BlockStage::Record(kNine);
    again.moveCount = "0";
    again.clearScore = "0";
    again.isDrop = drop;
    ASSERT_TRUE(s.StartRecord(again));
    EXPECT_TRUE(g.ClearScoreSwitch && g.ClearDestroySwitch && g.ClearSugarSwitch && g.ClearMoveSwitch) << drop;
    EXPECT_DOUBLE_EQ(g.ClearScore, 0);
    EXPECT_TRUE(s.flow.unlimited);
    EXPECT_EQ(s.flow.moves, 0);
    EXPECT_FALSE(GamePlayDatas::isDropMode);
    EXPECT_FALSE(s.parts().drop->isDropMode);
    // The old three entries remain although drop mode is off, so a filled list doesn't mean that
    // the mode is on; isDropMode has to be asked.
    EXPECT_EQ(GamePlayDatas::DropBlockList.size(), 3u);
  }
}

// Each case spoils a valid record in one way, so the logged reason can come only from that change.
// Entries and cells are counted from 1 in the messages.
TEST(BlockStageReader, RefusesARecordTheBoardCannotBeBuiltFrom) {
  struct Case {
    const char* name;
    std::function<void(GAME&)> spoil;
    const char* why;
  };
  const Case cases[] = {
      {"a drop weight missing",
       [](GAME& g) {
         g.isDrop = "1";
         g.cubeImage = "1,2,3";
         g.imagePer = "50,30";
       },
       "entry 3 of its drop table is without a weight"},
      {"a drop colour that is no number",
       [](GAME& g) {
         g.isDrop = "1";
         g.cubeImage = "1,x";
         g.imagePer = "50,50";
       },
       "entry 2 of its drop table is not a whole number"},
      {"a map that is not whole rows",
       [](GAME& g) {
         // Both maps grow by one cell so that their counts still agree. 82 cells leave one over
         // after nine rows of 9, and the row check is what refuses them.
         g.cube_map_image = *g.cube_map_image + "^1";
         g.cube_map_type = *g.cube_map_type + "^1";
       },
       "its colour map has 82 cells, not whole rows of 9"},
      {"fewer rows than the view",
       [](GAME& g) {
         // 72 cells are whole rows of 9, so only the height is at fault here.
         g = BlockStage::Record(Rows(8, "B B G G R R Y Y B"));
       },
       "its colour map has 8 rows, fewer than the view's 9"},
      {"a short type map", [](GAME& g) { g.cube_map_type = "1^1^1"; }, "its type map has 3 cells for 81 colours"},
      {"a cell that is no number",
       [](GAME& g) { g.cube_map_image = "x" + g.cube_map_image->substr(1); },
       "cell 1 of its maps is not a whole number"},
  };
  for (const auto& c : cases) {
    // A new fixture for each case, because BlockTile and isDropMode are static and the checks
    // below need a start with no board and drop mode off.
    BlockStage s;
    GAME r = BlockStage::Record(kNine);
    c.spoil(r);
    engine::test::LogCapture log;
    EXPECT_FALSE(s.StartRecord(r)) << c.name;
    EXPECT_TRUE(log.Contains(std::string("block stage 1: refused, ") + c.why)) << c.name;
    // Nothing was applied or built.
    EXPECT_FALSE(GamePlayDatas::BlockTile) << c.name;
    // The first two cases ask for drop mode with "1", so false here shows that the table is
    // checked before the mode is applied.
    EXPECT_FALSE(GamePlayDatas::isDropMode) << c.name;
    EXPECT_FALSE(s.flow.goals.ClearScoreSwitch) << c.name;
    EXPECT_EQ(s.ViewsOut(), 0) << c.name;
  }
}

}  // namespace
