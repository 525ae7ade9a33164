// The live stage scene as the program builds it: every neighbour joined, the
// clearing engine hitting the scene's own obstacle managers and drawing on the
// piece views, a board with no line failing at once, and the developer keys
// kept off a board that is in use.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "board/WX_UndoManager.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "obstacles/WX_ObstacleManagers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"
#include "platform/toolkit/ClipPlayer.h"
#include "platform/toolkit/Sprite.h"
#include "protocol/ProtocolGame.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/slides/WX_Slide_GameFailed.h"

namespace stage_test {
namespace {

using D = WX_GamePlayDatas;
using JM = WX_DefType::JUBBET_MAGIC;
using JC = WX_DefType::JUBBET_COLOR;

// Builds complete stage scenes and checks that parts which must share an object really do: the
// destroyer and the obstacle managers, the protocol and the stage counters, the board cells and
// their piece views. Plan supplies a one-stage board, a line or key sets the turn going, and
// results are read from the static JubbetTile or from the scene's managers. Views are pooled and
// may be handed out again, so tests take the pointers they need before the turn that releases
// them. Active counts a null object as not shown.
bool Active(engine::GameObject* o) { return o && o->activeSelf(); }

// The goal of 99999 is far above what one line earns, even the 1650 points of seven pieces, so the
// stage stays open while a test looks at the board.
StagePlan Plan(const std::string& bottomRow) {
  StagePlan plan;
  plan.rows = StripedBoard(bottomRow);
  plan.p1 = 99999;  // no clear gets in the way
  return plan;
}

TEST(StageJoined, ALandedMagicBallIsTheStripeItShows) {
  StageScene s;
  s.SetStages({Plan("01 01 01 01 01 01 01")}, 1);
  ASSERT_TRUE(s.Enter(1));
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));  // seven earn one ball
  ASSERT_TRUE(s.RunUntilSettled());
  int magic = 0;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      // The board is searched because the ball's landing cell is not known beforehand.
      const WX_Data_Jubbet& c = D::JubbetTile[x][y];
      if (c.JubbetMagicType == JM::NORMAL) continue;
      SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
      ++magic;
      EXPECT_TRUE(c.JubbetMagicType == JM::HORIZONTAL || c.JubbetMagicType == JM::VERTICAL);
      ASSERT_NE(c.JubbetClass, nullptr);
      // Both images are compared with the type, so a stripe showing the wrong direction, or both
      // directions at once, fails.
      EXPECT_EQ(Active(c.JubbetClass->Img_Horizontal), c.JubbetMagicType == JM::HORIZONTAL);
      EXPECT_EQ(Active(c.JubbetClass->Img_Vertical), c.JubbetMagicType == JM::VERTICAL);
    }
  // Without this count the loop would pass on a board where no ball had landed.
  EXPECT_EQ(magic, 1);
}

TEST(StageJoined, TheClearingEngineHitsTheScenesOwnObstacleManagers) {
  StageScene s;
  WX_Jubbet_Destroyer& d = *s.gamePlay->mWX_Jubbet_Destroyer;
  WX_ObstacleManagers& o = *s.gamePlay->mObstacles;
  // Untyped addresses let one table hold managers of different types. Equal addresses mean the
  // engine hits the scene's own manager and not a second one with separate state. No stage is
  // entered, so the joins must already stand once the scene is built.
  const std::pair<const void*, const void*> pairs[] = {
      {d.mCheeseManager, &o.mCheese},     {d.mSnowManager, &o.mSnow},       {d.mBoardSpiderManager, &o.mBoardSpider},
      {d.mPumpkinManager, &o.mPumpkin},   {d.mInkManager, &o.mInk},         {d.mSpiderManager, &o.mSpider},
      {d.mGhostManager, &o.mGhost},       {d.mButterFlyManager, &o.mButterFly}, {d.mSnowBombManager, &o.mSnowBomb},
      {d.mWX_Jubbet_Mover, s.gamePlay->mBoard->mMover}, {d.mSetter, s.gamePlay->mBoard->mSetter},
  };
  for (std::size_t i = 0; i < std::size(pairs); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pairs[i].first, pairs[i].second);
  }
  ASSERT_NE(d.mChocolateManager, nullptr);
  // The chocolate manager is matched by the canvas it draws on instead of by its own address.
  EXPECT_EQ(d.mChocolateManager->ChocolateCanvas, o.mChocolate.ChocolateCanvas);
}

TEST(StageJoined, TheProtocolCountsTheStageBeingPlayed) {
  StageScene s;
  StagePlan plan = Plan("01 01 01 04 05 06 02");
  plan.moves = 12;
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  ProtocolGame& game = ProtocolEnv::Game();
  EXPECT_EQ(game.CurrentMoves(), 11);
  // Written straight into the scene's manager, so the protocol can only return 2 by reading that
  // manager and not a count of its own.
  s.Clear().CurrentBreakTargetCount = 2;
  EXPECT_EQ(game.CurrentBreakTargetCount(), 2);
  s.Score().SetCurrentScore(99999);
  EXPECT_EQ(game.CheckStarCount(), s.Clear().CheckStarCount());
}

TEST(StageJoined, ClearedCellsDrawOnTheirPieceViews) {
  StageScene s;
  s.SetStages({Plan("21 01 01 04 05 06 02")});  // an ice-covered red first
  ASSERT_TRUE(s.Enter(1));
  // Taken before the line, because the cells may point to other views once the pieces have gone.
  WX_Jubbet* ice = D::JubbetTile[0][0].JubbetClass;
  WX_Jubbet* plain = D::JubbetTile[1][0].JubbetClass;
  engine::GameObject* plainObject = plain->gameObject();
  ASSERT_TRUE(Active(ice->Img_Ice->gameObject()));
  plain->Ghost->SetActive(true);  // a look the next use of the view must not show
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  // Both events are latched because neither has to last: the crack goes when its clip ends, and a
  // released view can be taken up again by a new piece.
  bool cracked = false, forgot = false;
  ASSERT_TRUE(s.eng.StepUntil(
      [&] {
        cracked |= Active(ice->Img_Ice_Break->gameObject());
        // The reset is checked once, in the first frame the view is seen back in the pool. Later
        // the same view may carry another piece, with a position and colour of its own.
        if (!forgot && !engine::Pool::IsSpawned(plainObject)) {
          forgot = true;
          EXPECT_EQ(plain->PosX, -1);
          EXPECT_EQ(plain->PosY, -1);
          EXPECT_EQ(plain->JubbetColor, JC::NONE);
          EXPECT_FALSE(Active(plain->Ghost));
        }
        return cracked && forgot;
      },
      120));
  EXPECT_FALSE(Active(ice->Img_Ice->gameObject()));
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_FALSE(Active(ice->Img_Ice_Break->gameObject())) << "the crack goes after its clip";
  EXPECT_EQ(D::JubbetTile[0][0].JubbetType(), WX_DefType::JUBBET_TYPE::NORMAL);
}

TEST(StageJoined, TheWandHidesAButterflysPieceImage) {
  StageScene s;
  s.SetStages({Plan("01 01 01 (1 05 06 02")});
  ASSERT_TRUE(s.Enter(1));
  WX_Data_Jubbet& cell = D::JubbetTile[3][0];
  ASSERT_EQ(cell.JubbetType(), WX_DefType::JUBBET_TYPE::BUTTERFLY);
  // The image is kept from before the wand, since the cell's view may change when the piece goes.
  engine::Sprite* image = cell.JubbetClass->Img_Jubbet;
  ASSERT_TRUE(Active(image->gameObject()));
  s.gamePlay->mWX_Jubbet_Destroyer->Destroy_Jubbet_ForWand(WX_Jubbet_Destroyer::MakeList({&cell}));
  EXPECT_TRUE(s.eng.StepUntil([&] { return !Active(image->gameObject()); }, 30));
}

TEST(StageJoined, ABoardWithNoLineAtStartFailsTheStageAtOnce) {
  StageScene s;
  StagePlan plan;
  plan.rows = std::vector<std::string>(9, "c0 c0 c0 c0 c0 c0 c0");
  plan.rows[8] = "01 01 c0 c0 c0 c0 c0";  // two pieces and molds: no repaint gives a line
  plan.p1 = 600;
  s.SetStages({plan});
  // Entered as Enter does, without waiting for a start that never comes.
  D::GameStageNum = 1;
  WX_SceneManager::CurrentSceneName = "GamePlay";
  s.gamePlay->Managed_Start();
  ASSERT_TRUE(s.eng.StepUntil([&] { return s.gamePlay->mSlides.gameFailed->IsOpen(); }, 60));
  EXPECT_TRUE(s.Clear().isAlreadyFail);
  EXPECT_FALSE(s.gamePlay->IsStarted());
  const auto& locks = WX_JubbetTouchManager::touchIDList;
  // The start lock must be gone although the stage never started, leaving GameOver as the lock
  // that holds the board.
  EXPECT_EQ(std::count(locks.begin(), locks.end(), std::string("GameStart")), 0);
  // Counted and not just looked up, so a second failure adding the same name again would show.
  EXPECT_EQ(std::count(locks.begin(), locks.end(), std::string("GameOver")), 1);
  // The failed slide ends the stage on its own.
  ASSERT_TRUE(s.eng.StepUntil([&] { return !s.sceneMoves.empty(); }, 60 * 10));
  EXPECT_EQ(s.sceneMoves.back(), "WorldMap");
}

// The undo and chapter-skip keys are developer keys, so the key test builds its scene with this
// switch on.
engine::EngineOptions Developer() {
  engine::EngineOptions o;
  o.developer = true;
  return o;
}

TEST(StageJoined, UndoKeysWaitForAFreeBoardAndTheChapterSkipHasItsOwnKey) {
  StageScene s(Developer());
  s.SetStages({Plan("01 01 01 04 05 06 02")});
  ASSERT_TRUE(s.Enter(1));
  WX_UndoManager& undo = *s.gamePlay->mBoard->mUndo;
  // A frame is stepped after the key so the scene gets to handle it before the next check.
  auto press = [&](const char* key) {
    s.eng.Key(key);
    s.eng.Step();
  };
  press("A");
  ASSERT_EQ(undo.UndoDatas.size(), 1u) << "A takes a snapshot on a free board";
  EXPECT_FALSE(s.Clear().isAlreadyClear) << "and clears nothing";
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 1);

  // A line held: neither key acts, and the line still commits as drawn.
  s.eng.PointerDown(StageScene::CellPoint(0, 0));
  s.eng.Step();
  s.eng.PointerMove(StageScene::CellPoint(1, 0));
  s.eng.Step();
  // Two cells are held and the pointer is still down, so the line is begun but not committed.
  ASSERT_EQ(s.gamePlay->mBoard->mDrag->Count(), 2);
  press("S");
  press("A");
  EXPECT_EQ(undo.UndoDatas.size(), 1u);
  s.eng.PointerMove(StageScene::CellPoint(2, 0));
  s.eng.Step();
  s.eng.PointerUp(StageScene::CellPoint(2, 0));
  s.eng.Step();
  // One snapshot from the A key plus one from the committed line makes two.
  ASSERT_EQ(undo.UndoDatas.size(), 2u) << "the committed line's own snapshot";
  // The turn runs.
  press("S");
  press("A");
  EXPECT_EQ(undo.UndoDatas.size(), 2u);
  ASSERT_TRUE(s.RunUntilSettled());
  // Any lock held.
  WX_JubbetTouchManager::AddTouch("Popup");
  press("S");
  EXPECT_EQ(undo.UndoDatas.size(), 2u);
  WX_JubbetTouchManager::RemoveTouch("Popup");
  press("S");
  EXPECT_EQ(undo.UndoDatas.size(), 1u) << "free again";

  press(WX_GamePlay::kChapterSkipKey);
  // The level jumps from 1 to 10, the chapter's last stage. Pressing A earlier left it at 1, so
  // the two keys do not share an action.
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 10);
}

}  // namespace
}  // namespace stage_test
