// Progress across a restart: stages 1 to 11 cleared through the stages'
// own clear, the program stopped and started again on the same folder.
#include <gtest/gtest.h>

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/stores/TempDataDir.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameStartManager.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_Stage_X.h"
#include "worldmap/map/WX_WorldMap.h"
#include "worldmap/map/WX_WorldMap_StartPoint.h"

namespace {

using S = WX_MapRules::NodeState;

// Stage 1 has one score for all three stars (the guest patch).
int StarsFor(int stage) { return stage == 1 ? 3 : stage % 3 + 1; }

TEST(MapProgress, ElevenStagesClearedSurviveARestart) {
  TempDataDir dir;
  {
    MapGame game(dir.Path());
    for (int stage = 1; stage <= 11; ++stage) {
      if (stage > 1) {
        ASSERT_TRUE(game.StepUntilMapSettled()) << stage;
        // Through the node when it is open; stage 11 waits behind the
        // first gate, which opens elsewhere: start it directly.
        if (WX_Stage_X::StateNow(stage) == S::Frontier && MapGame::Node(stage)) {
          game.TapNode(stage);
          game.eng().RunSeconds(0.3f);
          ASSERT_TRUE(MapGame::Popup()->IsOpen()) << stage;
          game.Tap(engine::GameObject::Find("BT_Play"));
        } else {
          MapGame::Map()->mWX_GameStartManager->GameStart(stage);
        }
      }
      ASSERT_TRUE(game.StepUntilInStage()) << stage;
      ASSERT_EQ(WX_GamePlayDatas::GameStageNum, stage);
      game.WinCurrentStage(StarsFor(stage));
      ASSERT_TRUE(game.StepUntilMapSettled()) << stage;
      // The result popup, then the first-clear step opens the next node.
      ASSERT_TRUE(MapGame::Popup()->IsOpen()) << stage;
      EXPECT_TRUE(MapGame::Popup()->Success_Panel->activeSelf()) << stage;
      game.FinishQueue();
      EXPECT_FALSE(MapGame::Queue()->Running()) << stage;
    }
    EXPECT_EQ(UserDataManager::Instance().GameLevel(), 12);
    EXPECT_EQ(GamePlayDatasLink::Tree()->level_zone, "2");
  }
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  EXPECT_EQ(UserDataManager::Instance().GameLevel(), 12);
  EXPECT_EQ(GamePlayDatasLink::Tree()->level_zone, "2");
  EXPECT_EQ(MapGame::Mover()->GetCenteredChapter(), 2);
  for (int stage = 11; stage <= 20; ++stage) {
    ASSERT_NE(MapGame::Node(stage), nullptr) << stage;
    const S want = stage < 12 ? S::Cleared : stage == 12 ? S::Frontier : S::Locked;
    EXPECT_EQ(WX_Stage_X::StateNow(stage), want) << stage;
  }
  for (int stage = 1; stage <= 11; ++stage) ASSERT_EQ(WX_PreferenceManager::GetStarCount(stage), StarsFor(stage));
  EXPECT_EQ(MapGame::Node(11)->GetStarCount(), StarsFor(11));
  EXPECT_EQ(MapGame::Node(12)->BallSprite() == "levelball_grey", false);
  EXPECT_EQ(MapGame::Node(13)->BallSprite(), "levelball_grey");
}

}  // namespace
