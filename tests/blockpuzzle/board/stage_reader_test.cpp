// The stage reader: which record it takes, what it applies, and the records
// it refuses so that no board is built outside its cells.
#include <gtest/gtest.h>

#include <functional>

#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/BlockStage.h"
#include "blockpuzzle/board/DropModeManager.h"
#include "blockpuzzle/board/GameBalanceDatas.h"
#include "blockpuzzle/board/NetworkDataChecker.h"
#include "platform/core/LogCapture.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockStage;
using block_test::Rows;

// A record the reader accepts: 81 filled cells, with each column in one colour, so there are
// groups to tap. The refusal cases start from it, so that the spoiled field is what causes the
// refusal.
const Rows kNine(9, "B B G G R R Y Y B");
// Green and blue alternate both ways, so no two neighbours match and the board has no group.
const Rows kChecker = {"B G B G B G B G B", "G B G B G B G B G", "B G B G B G B G B",
                       "G B G B G B G B G", "B G B G B G B G B", "G B G B G B G B G",
                       "B G B G B G B G B", "G B G B G B G B G", "B G B G B G B G B"};

TEST(BlockStageReader, BuildsTheStageOfItsNumberFromTheMatchingRecord) {
  BlockStage s;
  ZESTREL tree;
  auto& games = tree.GAMEINFO.emplace().GAMEs;
  games.push_back(BlockStage::Record(Rows(10, "B B G G R R Y Y B")));
  // The level is set on the ten-row record, which is listed first. Stage 1 must therefore be found
  // by its number and not by its place in the list, and the heights 9 and 10 tell which record was
  // used.
  games.back().game_level = "2";
  games.push_back(BlockStage::Record(kNine));  // stage 1, listed second
  GamePlayDatas::GAMEINFOs = tree;
  GamePlayDatas::GameStageNum = 1;
  ASSERT_TRUE(s.board->StartStage());
  EXPECT_EQ(s.parts().balance->TileHeight, 9);
  EXPECT_EQ(s.parts().percent->startBlocksCount, 81);
  GamePlayDatas::GameStageNum = 2;
  ASSERT_TRUE(s.board->StartStage());
  EXPECT_EQ(s.parts().balance->TileHeight, 10);
  GamePlayDatas::GameStageNum = 3;
  engine::test::LogCapture log;
  EXPECT_FALSE(s.board->StartStage());
  EXPECT_TRUE(log.Contains("block stage 3: not in the block game data"));
  // With no data tree at all the start fails in the same way, by returning false.
  GamePlayDatas::GAMEINFOs.reset();
  EXPECT_FALSE(s.board->StartStage());
}

TEST(BlockStageReader, AppliesGoalsMovesAndTheDropTable) {
  BlockStage s;
  Rows sugared = kNine;
  // The first string is the top row. Its four sugar cubes match the goal of 4 set below.
  sugared[0] = "Q Q Q Q R R Y Y B";
  GAME r = BlockStage::Record(sugared);
  r.clearScore = "1500.5";
  r.collectMaterial = "0";
  r.removeCubePer = "70";
  r.pollutionRemoveGoal = "4";
  r.moveCount = "25";
  r.isDrop = "1";
  r.cubeImage = "1,2,3";
  r.imagePer = "50,30,20";
  ASSERT_TRUE(s.StartRecord(r));
  // A reference, not a copy: the checks after each replay read the values that the later start has
  // written.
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
  // Colours and weights are paired by position in their two comma lists: 1 with 50, 2 with 30 and
  // 3 with 20.
  EXPECT_EQ(GamePlayDatas::DropBlockList,
            (std::vector<Data_DropBlock>{{BC::BlueBlock, 50}, {BC::GreenBlock, 30}, {BC::RedBlock, 20}}));

  // A replay keeps every switch that was set; values and moves are the
  // record's again. Only "1" is drop mode; off, the table stays.
  for (const char* drop : {"true", ""}) {
    // This record has no sugar cubes, and its score goal and move count are set to 0, so a switch
    // that is still on afterwards can only come from the first start. A move count of 0 means
    // unlimited moves.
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
    EXPECT_EQ(GamePlayDatas::DropBlockList.size(), 3u);
  }
}

TEST(BlockStageReader, RefusesARecordTheBoardCannotBeBuiltFrom) {
  // spoil may change single fields or replace the whole record. why is the text expected right
  // after the "refused, " in the log, so each case also checks which rule turned the record down.
  struct Case {
    const char* name;
    std::function<void(GAME&)> spoil;
    const char* why;
  };
  // Cells and entries are counted from 1 in the messages. The substr(1) edits swap only the first
  // cell, whose code is a single character in both maps. The 82-cell case lengthens both maps, so
  // that their sizes agree and the whole-rows rule is the one to fire. The weight 2147483647 is
  // refused by its own range, before 50 plus it could overflow an int. In the last case the added
  // row is y 0, below the first view, which shows the top nine of the ten rows.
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
         g.cube_map_image = *g.cube_map_image + "^1";
         g.cube_map_type = *g.cube_map_type + "^1";
       },
       "its colour map has 82 cells, not whole rows of 9"},
      {"fewer rows than the view",
       [](GAME& g) {
         g = BlockStage::Record(Rows(8, "B B G G R R Y Y B"));
       },
       "its colour map has 8 rows, fewer than the view's 9"},
      {"a short type map", [](GAME& g) { g.cube_map_type = "1^1^1"; }, "its type map has 3 cells for 81 colours"},
      {"a cell that is no number",
       [](GAME& g) { g.cube_map_image = "x" + g.cube_map_image->substr(1); },
       "cell 1 of its maps is not a whole number"},
      // Stages a player could start and never finish, or that break play.
      {"a board thousands of rows tall", [](GAME& g) { g = BlockStage::Record(Rows(2000, kNine[0])); },
       "its colour map has 2000 rows, more than 40"},
      {"an unknown colour", [](GAME& g) { g.cube_map_image = "13" + g.cube_map_image->substr(1); },
       "cell 1 of its maps has the unknown colour 13"},
      {"an unknown type", [](GAME& g) { g.cube_map_type = "0" + g.cube_map_type->substr(1); },
       "cell 1 of its maps has the unknown type 0"},
      {"a cover on an empty cell",
       [](GAME& g) {
         g.cube_map_image = "-1" + g.cube_map_image->substr(1);
         g.cube_map_type = "7" + g.cube_map_type->substr(1);
       },
       "cell 1 of its maps is an empty cell with a cover"},
      {"a negative move count", [](GAME& g) { g.moveCount = "-3"; }, "its move count -3 is outside 0 to 999"},
      {"an absurd move count", [](GAME& g) { g.moveCount = "2147483647"; },
       "its move count 2147483647 is outside 0 to 999"},
      {"a score goal of nan", [](GAME& g) { g.clearScore = "nan"; }, "its score goal \"nan\" is not a number"},
      {"a score goal of inf", [](GAME& g) { g.clearScore = "inf"; }, "its score goal \"inf\" is not a number"},
      {"a share of 1000 %", [](GAME& g) { g.removeCubePer = "1000"; }, "its share goal 1000 is outside 0 to 100"},
      {"an absurd ingredient goal", [](GAME& g) { g.collectMaterial = "2147483647"; },
       "its ingredient goal 2147483647 is outside 0 to 999"},
      {"more ingredients than the board has", [](GAME& g) { g.collectMaterial = "3"; },
       "its ingredient goal 3 is above the 0 ingredients on its board"},
      {"a sugar goal that is no number", [](GAME& g) { g.pollutionRemoveGoal = "many"; },
       "its sugar-cube goal \"many\" is not a whole number"},
      {"star points that fall",
       [](GAME& g) {
         g.star_point_1 = "3000";
         g.star_point_3 = "1000";
       },
       "its star points 3000, 2000, 1000 do not rise to a third above 0"},
      {"a star point of inf", [](GAME& g) { g.star_point_3 = "inf"; }, "its star point 3 \"inf\" is not a number"},
      {"a negative reward", [](GAME& g) { g.star_reward_1 = "-5"; }, "its star reward 1 -5 is outside 0 to 100000"},
      {"a drop weight that overflows the running sum",
       [](GAME& g) {
         g.isDrop = "1";
         g.cubeImage = "1,2";
         g.imagePer = "50,2147483647";
       },
       "entry 2 of its drop table weighs 2147483647, outside 0 to 100"},
      {"drop weights above 100 %",
       [](GAME& g) {
         g.isDrop = "1";
         g.cubeImage = "1,2";
         g.imagePer = "60,60";
       },
       "its drop weights add up to 120, above 100"},
      {"a drop of no block",
       [](GAME& g) {
         g.isDrop = "1";
         g.cubeImage = "-1";
         g.imagePer = "50";
       },
       "entry 1 of its drop table drops the colour -1, no block"},
      {"a start board with no group", [](GAME& g) { g = BlockStage::Record(kChecker); },
       "its first view has no group to tap"},
      {"groups only below the first view",
       [](GAME& g) {
         Rows rows = kChecker;
         rows.push_back("B B B B B B B B B");
         g = BlockStage::Record(rows);
       },
       "its first view has no group to tap"},
  };
  for (const auto& c : cases) {
    // A new stage for each case, so the checks that nothing was applied or built do not see what
    // an earlier start left behind.
    BlockStage s;
    GAME r = BlockStage::Record(kNine);
    c.spoil(r);
    engine::test::LogCapture log;
    EXPECT_FALSE(s.StartRecord(r)) << c.name;
    EXPECT_TRUE(log.Contains(std::string("block stage 1: refused, ") + c.why)) << c.name;
    // Nothing was applied or built.
    EXPECT_FALSE(GamePlayDatas::BlockTile) << c.name;
    // Several cases ask for drop mode and then fail on their table, so this shows that the flag is
    // not stored before the table has been checked.
    EXPECT_FALSE(GamePlayDatas::isDropMode) << c.name;
    EXPECT_FALSE(s.flow.goals.ClearScoreSwitch) << c.name;
    EXPECT_EQ(s.ViewsOut(), 0) << c.name;
  }
}

TEST(BlockStageReader, TakesARandomCellBesideABlockAsAGroupToTap) {
  // A random cell takes a colour found on the board, so it may pair with a
  // neighbour; with ingredients on the board their goal may ask for them all.
  Rows rows = kChecker;
  // The random cell at (0, 0) has green above it and to its right, so if it turns green it forms a
  // group. The rest of the board has none, so the record is accepted on that chance alone. The one
  // M is just enough for the ingredient goal of 1.
  rows[8] = "? G B G B G B G M";
  GAME r = BlockStage::Record(rows);
  r.collectMaterial = "1";
  std::string why;
  // Calls the list reader directly, without starting a stage. On a refusal, why holds the reason
  // and is printed with the failure.
  EXPECT_TRUE(ReadStageLists(r, why)) << why;
}

}  // namespace
