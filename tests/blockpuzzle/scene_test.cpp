// The program's block board scene from launch: the guest answer fills the
// block data from our own file, and taps through the pointer play a tall
// stage until its view walks down.
#include <gtest/gtest.h>


#include "blockpuzzle/BlockBoard.h"
#include "blockpuzzle/BlockBoardScene.h"
#include "blockpuzzle/BlockRules.h"
#include "blockpuzzle/BlockTouchManager.h"
#include "blockpuzzle/GameBalanceDatas.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/GameViewer.h"
#include "game/WX_GameApp.h"
#include "platform/core/Engine.h"
#include "platform/core/Camera.h"
#include "platform/core/PictureCheck.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/SceneManager.h"
#include "platform/stores/TempDataDir.h"
#include "worldmap/MapGame.h"

namespace {

using namespace blockpuzzle;

class BlockBoardSceneTest : public ::testing::Test {
 protected:
  void Launch(int stage) {
    engine::EngineOptions o;
    o.firstScene = BlockBoardScene::kSceneName;
    o.stage = stage;
    o.mute = true;
    o.dataDir = data.Path();
    eng = std::make_unique<engine::test::HeadlessEngine>(o);
    MapGame::ResetAll();
    GamePlayDatas::Reset();
    WX_GameApp::Install();
    eng->Start();
    eng->Step(2);
    scene = engine::SceneManager::SceneRoot(BlockBoardScene::kSceneName)->GetComponent<BlockBoardScene>();
  }
  void TearDown() override {
    eng.reset();
    MapGame::ResetAll();
    GamePlayDatas::Reset();
    BlockTouchManager::Reset();
  }
  void TapCell(int x, int y) {
    const engine::Vec3 world = scene->mBoard->Canvas->TransformPoint(GamePlayDatas::CellPosition(x, y));
    eng->Tap(engine::Camera::Main()->WorldToDesign(world));
    eng->Step(2);
  }
  bool Settle() {
    return eng->StepUntil([] { return !BlockTouchManager::IsTouch(); }, 900);
  }

  TempDataDir data;
  std::unique_ptr<engine::test::HeadlessEngine> eng;
  BlockBoardScene* scene = nullptr;
};

TEST_F(BlockBoardSceneTest, ATallStagePlaysThroughTapsUntilItsViewWalksDown) {
  Launch(3);
  ASSERT_TRUE(GamePlayDatas::GAMEINFOs);
  ASSERT_TRUE(scene->started);
  BlockBoardParts& parts = scene->mBoard->parts();
  ASSERT_EQ(parts.balance->TileHeight, 12);
  ASSERT_TRUE(Settle());
  GameViewer& view = *parts.viewer;
  EXPECT_EQ(view.CurrentTopPos, 11);
  const int moves = scene->mFlow.moves;
  int taps = 0;
  while (view.CurrentTopPos == 11 && taps < 40 && scene->mFlow.result.empty()) {
    // The highest group of the view, as a player clears a stack from the top.
    const BlockGrid& grid = *GamePlayDatas::BlockTile;
    int gx = -1, gy = -1;
    for (int y = view.EndPosY; y >= view.StartPosY && gx < 0; --y)
      for (int x = 0; x < 9 && gx < 0; ++x)
        if (!BlockRules::CheckPoint(grid, view.Window(), x, y).empty()) gx = x, gy = y;
    ASSERT_GE(gx, 0) << "no group left after " << taps << " taps";
    const int popped = scene->mFlow.popped;
    TapCell(gx, gy);
    ASSERT_TRUE(Settle());
    EXPECT_GT(scene->mFlow.popped, popped);
    ++taps;
  }
  EXPECT_LT(view.CurrentTopPos, 11);
  EXPECT_EQ(scene->mFlow.moves, moves - taps);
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
TEST_F(BlockBoardSceneTest, ATallStagePlayedToPictures) {
  Launch(3);
  engine::test::PictureCheck pics("WOBBLIX_BLOCK_SHOTS");
  ASSERT_TRUE(pics.Ready());
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { eng->Step(); }); };
  ASSERT_TRUE(Settle());
  shot("block_start");
  GameViewer& view = *scene->mBoard->parts().viewer;
  for (int taps = 0; view.CurrentTopPos == 11 && taps < 40; ++taps) {
    const BlockGrid& grid = *GamePlayDatas::BlockTile;
    int gx = -1, gy = -1;
    for (int y = view.EndPosY; y >= view.StartPosY && gx < 0; --y)
      for (int x = 0; x < 9 && gx < 0; ++x)
        if (!BlockRules::CheckPoint(grid, view.Window(), x, y).empty()) gx = x, gy = y;
    ASSERT_GE(gx, 0);
    TapCell(gx, gy);
    if (taps == 0) shot("block_first_tap_falling");
    ASSERT_TRUE(Settle());
  }
  shot("block_view_walked_down");
}

TEST_F(BlockBoardSceneTest, AStageOutsideTheDataIsNotStarted) {
  Launch(999);
  EXPECT_TRUE(GamePlayDatas::GAMEINFOs);
  EXPECT_FALSE(scene->started);
  EXPECT_FALSE(GamePlayDatas::BlockTile);
}

}  // namespace
