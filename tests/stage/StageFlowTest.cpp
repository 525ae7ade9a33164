// Whole stages played headless on stage records built here: the start,
// lines through the real board and clearing engine, the clear with its end
// parade, the failures, and what the game-end answer does to the player.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/prefs/UserDataManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "clearing/WX_MagicBallLauncher.h"
#include "platform/core/time/Time.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/WX_StageLog.h"
#include "stage/slides/Slide_NoMoreMoves.h"
#include "stage/slides/WX_Slide_GameFailed.h"
#include "stage/slides/WX_Slide_LevelComp.h"

namespace stage_test {
namespace {

using D = WX_GamePlayDatas;

bool Locked(const std::string& name) {
  const auto& l = WX_JubbetTouchManager::touchIDList;
  return std::find(l.begin(), l.end(), name) != l.end();
}

// A board whose only line is the red one at the start of the bottom row.
StagePlan LineStage(int moves, int p1) {
  StagePlan plan;
  plan.rows = StripedBoard("01 01 01 04 05 06 02");
  plan.moves = moves;
  plan.p1 = p1;
  return plan;
}

class StageFlowTest : public ::testing::Test {
 protected:
  StageScene s;
};

TEST_F(StageFlowTest, TheBoardIsLockedUntilTheGoalsHaveGoneAndTheBoostsApplied) {
  StagePlan plan = LineStage(12, 600);
  s.SetStages({plan});
  D::Is_Item_ExtraMoves = true;
  WX_JubbetTouchManager::AddTouch("GameOver");  // left over from the stage before

  D::GameStageNum = 1;
  WX_SceneManager::CurrentSceneName = "GamePlay";
  s.gamePlay->Managed_Start();
  EXPECT_FALSE(Locked("GameOver"));
  s.eng.Step(1);
  EXPECT_TRUE(Locked("GameStart"));
  EXPECT_FALSE(s.Line({{0, 0}, {1, 0}, {2, 0}}));  // refused during the goals
  EXPECT_EQ(s.Moves().CurrentMoves, 12);
  s.eng.RunSeconds(2.9f);
  EXPECT_TRUE(Locked("GameStart"));
  EXPECT_EQ(s.Moves().CurrentMoves, 12);
  s.eng.RunSeconds(0.2f);
  EXPECT_FALSE(Locked("GameStart"));
  EXPECT_EQ(s.Moves().CurrentMoves, 17);  // the extra-moves boost, once the goals are gone
  EXPECT_EQ(s.Moves().Label_Moves_Count->text(), "17");
  EXPECT_EQ(WX_StageLog::Get().special_ball_1, 2);
  EXPECT_EQ(WX_StageLog::Get().total_move_s, 17);
  EXPECT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(StageFlowTest, AScoreStageClearedByALineParadesTheMovesLeftAndPaysTheAnswer) {
  StagePlan plan = LineStage(8, 600);
  plan.p2 = 100000;
  plan.p3 = 200000;
  s.SetStages({plan});
  UserDataManager::Instance().SetCoin(500);
  UserDataManager::Instance().SetGameLevel(1);
  WX_PreferenceManager::SetHeartCount(3);
  ASSERT_TRUE(s.Enter(1));

  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  // Follow the moves counter through the parade: 7 left, then 3, 3 and 1 taken.
  std::vector<int> seen{s.Moves().CurrentMoves};
  ASSERT_TRUE(s.eng.StepUntil(
      [&] {
        if (s.Moves().CurrentMoves != seen.back()) seen.push_back(s.Moves().CurrentMoves);
        return D::Is_Success_GamePlay == 1;
      },
      60 * 60));
  EXPECT_EQ(seen, (std::vector<int>{7, 4, 1, 0}));
  EXPECT_EQ(s.gamePlay->mWX_MagicBallLauncher->paradePoints, 7000);
  EXPECT_EQ(WX_StageLog::Get().result_reason, -1);
  EXPECT_EQ(WX_StageLog::Get().use_move, 0);  // the clearing turn is counted after its checks
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  // One star: 10 coins on top; the frontier moved on; a life back.
  EXPECT_EQ(UserDataManager::Instance().Coin(), 510);
  EXPECT_EQ(D::RewardCoins, "10");
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 2);
  EXPECT_TRUE(WX_StageResult::IsClearStage);
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(1), 1);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 4);
  EXPECT_EQ(D::LastGameScore, std::to_string(static_cast<long long>(s.Score().CurrentScore())));

  // The level-complete slide for four seconds, then the map.
  EXPECT_TRUE(s.gamePlay->mSlides.levelComplete->IsOpen());
  EXPECT_TRUE(s.sceneMoves.empty());
  s.eng.RunSeconds(4.5f);
  EXPECT_EQ(s.sceneMoves, (std::vector<std::string>{"WorldMap"}));
}

TEST_F(StageFlowTest, OutOfMovesShowsTheNoMoreMovesSlideWithReasonTwo) {
  StagePlan plan = LineStage(1, 5000);
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_EQ(s.Moves().CurrentMoves, 0);
  EXPECT_EQ(WX_StageLog::Get().result_reason, 2);
  EXPECT_TRUE(s.Clear().isAlreadyFail);
  EXPECT_TRUE(Locked("GameOver"));
  EXPECT_TRUE(s.gamePlay->mSlides.noMoreMoves->IsOpen());
  EXPECT_FALSE(s.gamePlay->mSlides.gameFailed->IsOpen());
  EXPECT_EQ(D::Is_Success_GamePlay, 0);
  EXPECT_EQ(D::Is_Success_ClearTypeSCORE, 2);  // a goal of the stage, not reached
}

TEST_F(StageFlowTest, ADeadBoardFailsOnceEvenAtZeroMoves) {
  // Molds everywhere but the red line: once it goes nothing can fall in, and
  // the line is the last move.
  StagePlan plan = LineStage(1, 5000);
  plan.rows = std::vector<std::string>(9, "c0 c0 c0 c0 c0 c0 c0");
  plan.rows[8] = "01 01 01 c0 c0 c0 c0";
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  int shown = 0;
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_EQ(s.Moves().CurrentMoves, 0);
  shown += s.gamePlay->mSlides.gameFailed->IsOpen();
  // A second turn on the same dead board, as the parade or a booster turn
  // would run: its end-of-turn checks fail nothing again.
  s.gamePlay->mBoard->mMover->MoveJubbet();
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(s.gamePlay->mSlides.gameFailed->IsOpen());
  EXPECT_FALSE(s.gamePlay->mSlides.noMoreMoves->IsOpen());
  EXPECT_EQ(std::count(WX_JubbetTouchManager::touchIDList.begin(), WX_JubbetTouchManager::touchIDList.end(),
                       std::string("GameOver")),
            1);
  EXPECT_NE(WX_StageLog::Get().result_reason, 2);
}

TEST_F(StageFlowTest, TheLastMoveReachingTheGoalClearsWithoutTheOutOfMovesSlide) {
  StagePlan plan = LineStage(1, 600);
  s.SetStages({plan}, 50);  // below the parade's first stage
  ASSERT_TRUE(s.Enter(1));
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_EQ(s.Moves().CurrentMoves, 0);
  EXPECT_TRUE(s.Clear().isAlreadyClear);
  EXPECT_FALSE(s.Clear().isAlreadyFail);
  EXPECT_TRUE(Locked("GameClear"));
  EXPECT_FALSE(s.gamePlay->mSlides.noMoreMoves->IsOpen());
  EXPECT_EQ(s.gamePlay->mWX_MagicBallLauncher->paradePoints, 0);  // no parade below its level
  EXPECT_EQ(D::Is_Success_GamePlay, 1);
  EXPECT_TRUE(s.gamePlay->mSlides.levelComplete->IsOpen());
}

TEST_F(StageFlowTest, AMagicPieceLeftAtZeroMovesStillGetsItsParade) {
  StagePlan plan = LineStage(1, 600);
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  D::JubbetTile[6][8].JubbetMagicType = WX_DefType::JUBBET_MAGIC::HORIZONTAL;
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  int frames = 0;
  bool finaleShown = false;
  ASSERT_TRUE(s.eng.StepUntil(
      [&] {
        ++frames;
        finaleShown |= s.Clear().Jubbet_Finale->activeSelf();
        return D::Is_Success_GamePlay == 1;
      },
      60 * 60));
  EXPECT_TRUE(finaleShown);
  EXPECT_GT(frames, 60 * 2);  // the finale and the sparkle take their time
  EXPECT_EQ(s.gamePlay->mWX_MagicBallLauncher->paradePoints, 0);
  EXPECT_FALSE(s.Clear().CheckMagicJubbet());
}

TEST_F(StageFlowTest, AReachedGoalIsNeverFailedByADeadBoard) {
  StagePlan plan = LineStage(20, 600);
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  s.Score().SetCurrentScore(600);
  s.Clear().ExcuteFailProcess_NoMatch();
  EXPECT_FALSE(s.Clear().isAlreadyFail);
  EXPECT_FALSE(s.gamePlay->mSlides.gameFailed->IsOpen());
}

}  // namespace
}  // namespace stage_test
