/*
 * Sends requests through the game's own static managers and checks both the record that
 * RecordingHost caught and the state left behind. SetUp clears those managers and then installs a
 * small tree whose tenth stage has known star points and rewards, so the expected stars and coins
 * can be worked out from the numbers here. A test sets the play state first and calls Request
 * after, because the request reads the state at that moment. The managers outlive a test, so
 * TearDown clears them again.
 */
#include <gtest/gtest.h>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/stores/TempDataDir.h"
#include "protocol/AppProtocolGame.h"
#include "protocol/ExchangeRequests.h"
#include "protocol/FakeGame.h"
#include "protocol/PlayRequests.h"
#include "protocol/RecordingHost.h"
#include "protocol/WebClient.h"

namespace {

// The requests with nothing installed: the real balances, preferences, stage
// state and tree.
class AppProtocolGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SyncManager::Reset();
    UserDataManager::Reset();
    GamePlayDatasLink::Reset();
    WX_GamePlayDatas::Reset();
    AppProtocolGame::Reset();
    ProtocolEnv::Reset();
    ResetProtocolState();
    WebClient::Reset();
    WOBBLIX tree = FakeGame::SmallTree();
    // Stage numbers count from one, so index 9 is stage 10, the stage the game end test plays.
    WX_GAME& ten = tree.GAMEINFO->GAMEs->at(9);
    ten.star_point_1 = "100";
    ten.star_point_2 = "200";
    ten.star_point_3 = "300";
    ten.star_reward_1 = "10";
    ten.star_reward_2 = "20";
    ten.star_reward_3 = "30";
    // The tree goes in after the resets, so that none of them can drop it.
    GamePlayDatasLink::SetTree(std::move(tree));
  }
  void TearDown() override {
    ProtocolEnv::Reset();
    WebClient::Reset();
    GamePlayDatasLink::Reset();
    WX_GamePlayDatas::Reset();
    UserDataManager::Reset();
    SyncManager::Reset();
  }

  // Fixture members are built before SetUp and destroyed after TearDown, so the data directory is
  // there for the whole life of the managers' state.
  TempDataDir data;
  RecordingHost host;
};

}  // namespace

TEST_F(AppProtocolGameTest, GuestGameEndReadsTheRealStateAndScoresTheStageRecord) {
  // The player's level equals the stage played, which makes this a first clear: the level goes to
  // 11 and the zone to 2. A score of 250 lies between the points 200 and 300, so it earns two
  // stars and the second reward, 20.
  UserDataManager::Instance().SetGameLevel(10);
  WX_GamePlayDatas::GameStageNum = 10;
  WX_GamePlayDatas::LastGameScore = "250";
  WX_Protocol_GameEnd::Request("10", "success", "250", "100");
  const auto* a = host.Arg<WOBBLIX_GameEnd>(0);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->game_level, "11");
  EXPECT_EQ(a->level_zone, "2");
  EXPECT_EQ(a->coin, "2000");
  EXPECT_EQ(a->star_point, "2");
  EXPECT_EQ(a->reward_coin, "20");
  ASSERT_TRUE(WX_GamePlayDatas::mGameEndLogData) << "the statistics exist even without a stage start";
  // The stars must also land in the live tree, not just in the answer.
  const WX_GAME& ten = GamePlayDatasLink::Tree()->GAMEINFO->GAMEs->at(9);
  EXPECT_EQ(ten.RANKINFO->RANKs->front().star_point, "2");
}

TEST_F(AppProtocolGameTest, StarsOfScoreByTheThreeStarPoints) {
  WX_GAME stage;
  stage.star_point_1 = "100";
  stage.star_point_2 = "200";
  stage.star_point_3 = "300";
  // A star point counts as soon as it is reached: 99 gives no star, 100 gives one, and 299 still
  // gives two.
  const std::pair<long long, int> cases[] = {{0, 0}, {99, 0}, {100, 1}, {299, 2}, {300, 3}, {100000, 3}};
  for (auto [score, stars] : cases) EXPECT_EQ(AppProtocolGame::StarsOfScore(stage, score), stars) << score;
  stage.star_point_3.reset();  // a stage without a third point never gives three
  EXPECT_EQ(AppProtocolGame::StarsOfScore(stage, 1000), 2);
}

TEST_F(AppProtocolGameTest, ItemUseLowersTheRealCountAndSavesIt) {
  WX_Protocol_Use_Item::Request("5", "ticket", "WX_BT_Itm_hammer", "WX_Protocol_Use_Item_Response");
  EXPECT_EQ(UserDataManager::Instance().InGameItemCount("5"), 2);
  UserDataManager::Reset();  // read back what was saved
  EXPECT_EQ(UserDataManager::Instance().InGameItemCount("5"), 2);
  const auto* a = host.Arg<WOBBLIX_UseItem>(0);
  ASSERT_TRUE(a);
  // The answer hands the receiver the tree's whole item list.
  EXPECT_EQ(a->ITEMINFO, GamePlayDatasLink::Tree()->ITEMINFO);
}

TEST_F(AppProtocolGameTest, PlayModeComesFromSyncManager) {
  // Setting SyncManager's state is enough to leave guest mode, with no fake environment involved.
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
  Protocol_Open_Tbox::Request("3");
  EXPECT_TRUE(host.Answers().empty());
  EXPECT_EQ(WebClient::Instance().PendingCount(), 1u) << "posted, not answered locally";
}
