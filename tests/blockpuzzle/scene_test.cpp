// The block stage scene from launch: the guest answer fills the block data
// from our own file, and taps through the pointer play a tall stage until
// its view walks down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/BlockGame.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/flow/BlockStagePopups.h"
#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/board/GameBalanceDatas.h"
#include "blockpuzzle/flow/GameMoveManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/flow/GameScoreManager.h"
#include "blockpuzzle/board/GameViewer.h"
#include "platform/core/GameObject.h"
#include "platform/core/PictureCheck.h"
#include "platform/stores/TempDataDir.h"
#include "platform/base/Paths.h"
#include "platform/toolkit/TextMesh.h"
#include "app/prefs/WX_PreferenceManager.h"

namespace {

using namespace blockpuzzle;
using block_test::BlockGame;

// The highest group of the view, as a player clears a stack from the top.
bool HighestGroup(const GameViewer& view, int& gx, int& gy) {
  const BlockGrid& grid = *GamePlayDatas::BlockTile;
  for (int y = view.EndPosY; y >= view.StartPosY; --y)
    for (int x = 0; x < 9; ++x)
      if (!BlockRules::CheckPoint(grid, view.Window(), x, y).empty()) {
        gx = x, gy = y;
        return true;
      }
  return false;
}

TEST(BlockStageScene, ATallStagePlaysThroughTapsUntilItsViewWalksDown) {
  TempDataDir data;
  BlockGame game(data.Path(), 3);
  GamePlay* stage = BlockGame::Stage();
  ASSERT_NE(stage, nullptr);
  ASSERT_TRUE(GamePlayDatas::GAMEINFOs);
  ASSERT_TRUE(stage->isReady);
  BlockBoardParts& parts = stage->Parts();
  ASSERT_TRUE(game.WaitStarted());
  // Stage 3 is our first tall board; the view starts on its top rows.
  const int top = parts.balance->TileHeight - 1;
  ASSERT_GT(top, 8);
  GameViewer& view = *parts.viewer;
  EXPECT_EQ(view.CurrentTopPos, top);
  const int moves = stage->mGameMoveManager->currentMoves;
  int taps = 0;
  while (view.CurrentTopPos == top && taps < 40) {
    int gx = -1, gy = -1;
    ASSERT_TRUE(HighestGroup(view, gx, gy)) << "no group left after " << taps << " taps";
    const double score = stage->mGameScoreManager->currentScore;
    game.TapCell(gx, gy);
    ASSERT_TRUE(game.Settle());
    EXPECT_GT(stage->mGameScoreManager->currentScore, score);
    ++taps;
  }
  EXPECT_LT(view.CurrentTopPos, top);
  EXPECT_EQ(stage->mGameMoveManager->currentMoves, moves - taps);
  // The board shows what the data says: every cell's view at its place.
  const BlockGrid& grid = *GamePlayDatas::BlockTile;
  for (int x = 0; x < 9; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y)
      if (const Data_Block* c = grid.At(x, y); !c->IsEmpty()) {
        ASSERT_TRUE(c->BlockGameObject);
        EXPECT_EQ(c->BlockGameObject->localPosition(), GamePlayDatas::CellPosition(x, y));
      }
}

// A tall stage played down as a player sees it, each picture free of
// missing sprites, error lines and texts out of their panels;
// WOBBLIX_BLOCK_SHOTS names a folder to keep them in.
TEST(BlockStageScene, ATallStagePlayedToPictures) {
  TempDataDir data;
  BlockGame game(data.Path(), 3);
  engine::test::PictureCheck pics("WOBBLIX_BLOCK_SHOTS");
  ASSERT_TRUE(pics.Ready());
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { game.eng().Step(); }); };
  ASSERT_TRUE(game.WaitStarted());
  shot("block_start");
  GameViewer& view = *BlockGame::Stage()->Parts().viewer;
  const int top = view.CurrentTopPos;
  for (int taps = 0; view.CurrentTopPos == top && taps < 40; ++taps) {
    int gx = -1, gy = -1;
    ASSERT_TRUE(HighestGroup(view, gx, gy));
    game.TapCell(gx, gy);
    if (taps == 0) shot("block_first_tap_falling");
    ASSERT_TRUE(game.Settle());
  }
  shot("block_view_walked_down");
}

// A stage the reader refuses is not entered and costs no life; the map says
// why, whether it is started by the launch or by the stage popup's Play.
TEST(BlockStageScene, ARefusedStageIsNotStartedCostsNoLifeAndSaysWhy) {
  struct Case {
    const char* what;
    int launch;  // the launch's --block-stage; 0: Play on stage 1's popup
    BlockGame::Tweak tweak;
    const char* why;
  };
  const Case cases[] = {
      {"outside the data", 999, {}, "This stage cannot be played: it is not in the block game data."},
      {"a negative move count", 0, [](ZESTREL& tree) { tree.GAMEINFO->GAMEs[0].moveCount = "-3"; },
       "This stage cannot be played: its move count -3 is outside 0 to 999."},
  };
  for (const Case& c : cases) {
    TempDataDir data;
    BlockGame game(data.Path(), c.launch, c.tweak);
    BlockWorldMap* map = BlockGame::Map();
    ASSERT_NE(map, nullptr) << c.what;
    const int lives = WX_PreferenceManager::GetHeartCount();
    if (!c.launch) {
      map->Node(1)->ClickStage();
      game.TapObject("BT_Play");
    }
    game.eng().Step(10);
    EXPECT_EQ(BlockGame::Stage(), nullptr) << c.what;
    EXPECT_FALSE(GamePlayDatas::BlockTile) << c.what;
    EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), lives) << c.what;
    ASSERT_TRUE(map->mNotice->IsOpen()) << c.what;
    EXPECT_EQ(map->mNotice->Label_Text->text(), c.why) << c.what;
  }
}

// The block game data file broken: the map says what is wrong instead of
// showing an empty map with no coins.
TEST(BlockStageScene, AnUnreadableBlockGameDataFileIsNamedOnTheMap) {
  TempDataDir data;
  // The game's assets as they are, but for a BlockInfo.xml that is no data.
  const std::filesystem::path real = engine::Paths::AssetsDir();
  const std::filesystem::path assets = data.Path() / "assets";
  std::filesystem::copy(real, assets, std::filesystem::copy_options::recursive);
  std::ofstream(assets / "BlockInfo.xml", std::ios::trunc) << "<QUENLOR/>";
  const char* was = std::getenv("WOBBLIX_ASSETS");
  const std::string before = was ? was : "";
  setenv("WOBBLIX_ASSETS", assets.c_str(), 1);
  {
    BlockGame game(data.Path() / "player", 0);
    BlockWorldMap* map = BlockGame::Map();
    ASSERT_NE(map, nullptr);
    game.eng().Step(2);
    EXPECT_FALSE(GamePlayDatas::GAMEINFOs);
    ASSERT_TRUE(map->mNotice->IsOpen());
    EXPECT_EQ(map->mNotice->Label_Text->text(),
              "The block game data cannot be read: its file, BlockInfo.xml, is not block game data. Its stages and "
              "balances cannot be shown.");
  }
  if (was) setenv("WOBBLIX_ASSETS", before.c_str(), 1);
  else unsetenv("WOBBLIX_ASSETS");
}

}  // namespace
