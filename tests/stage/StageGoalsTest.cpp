// The goal kinds counted to done, and the game-end answer applied to the
// player's progress.
#include <gtest/gtest.h>

#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/scenes/WX_SceneManager.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GamePlayDatas.h"
#include "obstacles/WX_ObstacleManagers.h"
#include "clearing/WX_Jubbet_Destroyer.h"
#include "stage/StageScene.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GamePlay.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/WX_GameStartManager.h"
#include "stage/WX_StageLog.h"

namespace stage_test {
namespace {

using D = WX_GamePlayDatas;

// Runs goal counters up to their quota, then ends stages by hand and checks what that does to the
// player. A count raised by the clearing engine or an exit shows in the goal labels, and
// CheckGameClear decides whether it is enough. Progress joins the two labels into a string such as
// "2/3", so a test compares what is shown and not only the raw counter. GameEndAnswerTest reuses
// the same scene, and its Play skips the line and calls GameClearStar directly. Coins, lives,
// stars and level are kept in shared stores outside the scene, so a test that expects absolute
// coins or lives sets them before Play.
std::string Progress(WX_GameClearManager& c) { return c.Label_Break_Count->text() + "/" + c.Label_Purpose_Count->text(); }

class StageGoalsTest : public ::testing::Test {
 protected:
  StageScene s;
};

// The count is raised through the stage interface the destroyer holds, not on the clear manager,
// so this also checks that the two are joined.
TEST_F(StageGoalsTest, CandiesCountedByTheClearingEngineUpToTheGoal) {
  StagePlan plan;
  plan.rows = StripedBoard("01 01 01 04 05 06 02");
  plan.mission = "3";
  plan.target = 3;
  plan.p1 = 600;
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  auto& clear = s.Clear();
  EXPECT_TRUE(clear.Goal_Candy->activeSelf());
  EXPECT_FALSE(clear.Goal_Flower->activeSelf());
  EXPECT_EQ(Progress(clear), "0/3");
  // With the score goal met beforehand, only the count can refuse the clear: two of three candies
  // leave result_reason at 0, and the full quota turns it to -1.
  s.Score().SetCurrentScore(600);
  // What the clearing engine counts a broken candy on.
  WX_ClearingStage& goals = *s.gamePlay->mWX_Jubbet_Destroyer->mStage;
  for (int i = 0; i < 2; ++i) goals.Add1_CurrentBreakTargetCount();
  EXPECT_FALSE(clear.CheckGameClear());
  EXPECT_EQ(WX_StageLog::Get().result_reason, 0);
  for (int i = 0; i < 2; ++i) goals.Add1_CurrentBreakTargetCount();
  EXPECT_EQ(Progress(clear), "3/3");  // four collected, the goal shown
  EXPECT_TRUE(clear.CheckGameClear());
  EXPECT_EQ(WX_StageLog::Get().result_reason, -1);
}

TEST_F(StageGoalsTest, ChocolateGoalIsTheChocolateCellsAndALineThroughThemClearsIt) {
  StagePlan plan;
  plan.rows = StripedBoard("11 11 11 04 05 06 02");
  plan.mission = "9";
  plan.target = 99;  // replaced by the cells on the board
  // A line of three scores 600, so the single line below meets the score goal and the chocolate
  // goal together.
  plan.p1 = 600;
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  auto& clear = s.Clear();
  EXPECT_TRUE(clear.Goal_Chocolate->activeSelf());
  // The quota is the three chocolate cells of the bottom row. Had the 99 been kept, the line could
  // only reach 3/99 and the stage would stay open.
  EXPECT_EQ(clear.ClearQuotaCount, 3);
  EXPECT_EQ(Progress(clear), "0/3");
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_EQ(clear.CurrentQuotaCount, 3);
  EXPECT_EQ(Progress(clear), "3/3");
  EXPECT_TRUE(clear.isAlreadyClear);
}

TEST_F(StageGoalsTest, IceCreamsDeliveredByTheExitsCountToTheGoal) {
  StagePlan plan;
  plan.rows = StripedBoard("01 01 01 04 05 06 02");
  plan.mission = "5";
  plan.target = 2;
  // No score is needed, so the deliveries alone decide whether the stage is clear.
  plan.p1 = 0;
  s.SetStages({plan});
  ASSERT_TRUE(s.Enter(1));
  auto& clear = s.Clear();
  EXPECT_TRUE(clear.Goal_Icecream->activeSelf());
  // The exits are the bottom row's cells; each one delivers.
  auto& exits = s.gamePlay->mObstacles->mBringDown;
  exits.CheckBringDownPoint(0, 0);
  EXPECT_FALSE(clear.CheckGameClear());
  // One of two delivered gives reason 1, where the unfinished candy goal gives 0.
  EXPECT_EQ(WX_StageLog::Get().result_reason, 1);
  exits.CheckBringDownPoint(1, 0);
  exits.CheckBringDownPoint(2, 0);
  // The raw count runs past the quota, 3 against 2, and only the label stops at 2/2. The clear
  // must therefore accept a count above the quota, not just an equal one.
  EXPECT_EQ(clear.CurrentBringTargetCount, 3);
  EXPECT_EQ(Progress(clear), "2/2");
  EXPECT_TRUE(clear.CheckGameClear());
}

TEST_F(StageGoalsTest, AScoreOnlyStageShowsItsGoalReachedAfterTheLine) {
  StagePlan plan;
  plan.rows = StripedBoard("01 01 01 04 05 06 02");
  plan.p1 = 600;
  plan.moves = 5;
  // The 50 keeps the stage below the level where the end parade begins. Otherwise the four moves
  // left could add points and the label would not stay at 600.
  s.SetStages({plan}, 50);
  ASSERT_TRUE(s.Enter(1));
  // A stage without a mission shows its score goal as one unit, going from 0/1 to 1/1, whatever
  // the number of points.
  EXPECT_EQ(Progress(s.Clear()), "0/1");
  EXPECT_TRUE(s.Clear().Goal_Flower->activeSelf());
  ASSERT_TRUE(s.Line({{0, 0}, {1, 0}, {2, 0}}));
  ASSERT_TRUE(s.RunUntilSettled());
  EXPECT_EQ(Progress(s.Clear()), "1/1");
  EXPECT_EQ(s.Score().Label_Score_Count->text(), "600");
}

// The answer of a cleared stage, through the guest game end.
class GameEndAnswerTest : public StageGoalsTest {
 protected:
  // Ends the stage with the given stars whatever the score is. The level is set before the end
  // because the answer depends on it: stage equal to level is the frontier, a lower stage is a
  // replay.
  void Play(int stage, int level, int stars) {
    StagePlan plan;
    plan.rows = StripedBoard("01 01 01 04 05 06 02");
    plan.p1 = 600;
    plan.p2 = 1200;
    plan.p3 = 2000;
    plan.level = 12;
    s.SetStages({plan});
    UserDataManager::Instance().SetGameLevel(level);
    ASSERT_TRUE(s.Enter(stage));
    s.Clear().GameClearStar(stars);
  }
};

TEST_F(GameEndAnswerTest, ClearingTheFrontierRaisesTheLevelAndTheZoneAfterAChapter) {
  UserDataManager::Instance().SetCoin(100);
  Play(10, 10, 2);
  EXPECT_EQ(D::Is_Success_GamePlay, 1);
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 11);
  // Stage 10 closes the first chapter, so the new level 11 already lies in zone 2.
  EXPECT_EQ(D::GAMEINFOs->level_zone, "2");
  EXPECT_TRUE(WX_StageResult::IsClearStage);
  EXPECT_EQ(WX_PreferenceManager::GetLastClearStageNum(), 11);
  EXPECT_EQ(UserDataManager::Instance().Coin(), 100 + 1000 + 20);  // the chapter's last stage, two stars
  EXPECT_EQ(WX_StageResult::GiftCoins, 1000);  // the reward is no gift
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(10), 2);
}

TEST_F(GameEndAnswerTest, AnOlderStageKeepsLevelAndZoneButPaysAndOnlyRaisesStars) {
  WX_PreferenceManager::SetStarCount(3, 2);
  UserDataManager::Instance().SetCoin(100);
  Play(3, 12, 1);
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 12);
  EXPECT_EQ(D::GAMEINFOs->level_zone, "1");
  EXPECT_FALSE(WX_StageResult::IsClearStage);
  EXPECT_EQ(UserDataManager::Instance().Coin(), 110);
  EXPECT_EQ(WX_StageResult::GiftCoins, 0);
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(3), 2);  // one star does not lower two

  s.Clear().isAlreadyClear = false;
  // A second end with three stars pays ten coins for each, 110 + 30 = 140, and now the kept count
  // does rise, from 2 to 3.
  s.Clear().GameClearStar(3);
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(3), 3);
  EXPECT_EQ(UserDataManager::Instance().Coin(), 140);
}

TEST_F(GameEndAnswerTest, TheLifeBackStopsAtTheMaximum) {
  WX_PreferenceManager::SetHeartCount(5);
  Play(3, 12, 1);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 5);
  // From 2 the same call gives 3, so the 5 above was held by the maximum and not by a replayed
  // stage paying no life.
  WX_PreferenceManager::SetHeartCount(2);
  s.Clear().GameClearStar(1);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 3);
}

TEST_F(GameEndAnswerTest, ReachingABoostsUnlockLevelFlagsTheNewBoostAndItsGift) {
  UserDataManager::Instance().SetCoin(100);
  Play(4, 4, 1);  // item "1" unlocks at level 5
  EXPECT_EQ(WX_StageResult::IsOpenBoosts, "1");
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 5);
  // The unlock gift of 1000 and the one-star reward of 10 are both paid, while GiftCoins reports
  // the gift alone.
  EXPECT_EQ(UserDataManager::Instance().Coin(), 100 + 1000 + 10);
  EXPECT_EQ(WX_StageResult::GiftCoins, 1000);
}

TEST_F(GameEndAnswerTest, ClearingWhileAtTheLastStageFlagsComingSoon) {
  StagePlan plan;
  plan.rows = StripedBoard("01 01 01 04 05 06 02");
  plan.level = 100;
  s.SetStages({plan});
  UserDataManager::Instance().SetGameLevel(99);
  ASSERT_TRUE(s.Enter(99));
  // Clearing 99 only moves the level to 100. The flag needs a clear made while the player already
  // stands on the last stage.
  s.Clear().GameClearStar(1);
  EXPECT_FALSE(WX_StageResult::IsCommingSoon);
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 100);
  ASSERT_TRUE(s.Enter(100));
  s.Clear().GameClearStar(1);
  EXPECT_TRUE(WX_StageResult::IsCommingSoon);
}

TEST_F(GameEndAnswerTest, DebugClearsWorkOnlyInTheStageScene) {
  Play(3, 12, 1);
  // Read after Play, which has itself paid for one star, so that any further change comes from the
  // call under test.
  const int coins = UserDataManager::Instance().Coin();
  WX_SceneManager::CurrentSceneName = "WorldMap";
  s.Clear().GameClearStar(3);
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins);
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(3), 1);
}

// The scene is built without the developer option, so both buttons must leave coins and stage
// number alone, even with a stage typed in.
TEST_F(GameEndAnswerTest, TheCheatButtonsNeedTheDeveloperSwitch) {
  Play(3, 12, 1);
  const int coins = UserDataManager::Instance().Coin();
  s.gamePlay->ClearLevelStar3();
  s.gamePlay->levelInput = "7";
  s.gamePlay->ClearSpecificLevel();
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins);
  EXPECT_EQ(D::GameStageNum, 3);
}

}  // namespace
}  // namespace stage_test
