// The pre-stage boost panel inside the map's stage popup: a pick is paid in
// coins, closing the popup refunds it, the next opening picks it again, and
// Play carries it into the stage.
#include <gtest/gtest.h>

#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "clearing/boosts/WX_BoostsBuyManager.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"
#include "stage/WX_StageLog.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_Popup_RankAndStage.h"
#include "worldmap/map/WX_ToolTipManager.h"

namespace {

class MapBoostsTest : public ::testing::Test {
 protected:
  void SetUp() override { AtLevel(5); }
  void AtLevel(int level) {
    MapGame game(dir.Path());
    game.eng().Step(3);
    UserDataManager::Instance().SetGameLevel(level);
    UserDataManager::Instance().Save();
    for (int s = 1; s < level; ++s) WX_PreferenceManager::SetStarCount(s, 2);
    engine::PlayerPrefs::Save();
  }
  static WX_BoostsBuyManager* Panel() {
    auto* go = engine::GameObject::Find(WX_BoostsBuyManager::ObjectName);
    return go ? go->GetComponent<WX_BoostsBuyManager>() : nullptr;
  }
  TempDataDir dir;
};

TEST_F(MapBoostsTest, APickIsPaidInCoinsRefundedOnCloseAndCarriedIntoTheStageByPlay) {
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  game.TapNode(5);
  game.eng().Step(20);
  auto* popup = MapGame::Popup();
  ASSERT_TRUE(popup->IsOpen());
  auto* panel = Panel();  // found while shown; kept while the popup is closed
  ASSERT_NE(panel, nullptr);
  const int coins = UserDataManager::Instance().Coin();
  panel->Click_Item1_MagicJubbet();
  EXPECT_TRUE(panel->IsBuy(1));
  EXPECT_LT(UserDataManager::Instance().Coin(), coins);
  popup->ReturnWorldMap();
  game.eng().Step(5);
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins);  // refunded
  EXPECT_FALSE(panel->IsBuy(1));

  game.TapNode(5);
  game.eng().Step(20);
  EXPECT_TRUE(panel->IsBuy(1));  // the remembered pick is bought again on opening
  game.Tap(engine::GameObject::Find("BT_Play"));
  ASSERT_TRUE(game.StepUntilInStage());
  game.WaitForBoard();  // the boosts apply once the goals slide has gone
  EXPECT_EQ(WX_StageLog::Get().special_ball_1, 1);
}

TEST_F(MapBoostsTest, ABoostBelowItsLevelIsLockedAndATapTellsTheLevelThatUnlocksIt) {
  AtLevel(9);
  // Extra moves remembered from another device's play: still not for sale here.
  WX_PreferenceManager::SetItem_2_OnOff(1);
  engine::PlayerPrefs::Save();
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  game.TapNode(9);
  game.eng().RunSeconds(0.5f);
  auto* popup = MapGame::Popup();
  ASSERT_TRUE(popup->IsOpen());
  auto* panel = Panel();
  auto* tips = WX_ToolTipManager::Find();
  const int coins = UserDataManager::Instance().Coin();
  EXPECT_FALSE(panel->IsBuy(2));
  struct Case {
    int boost;
    bool locked;
    const char* tip;
  } cases[] = {{1, false, "Magic Jubbets"}, {2, true, "Reach level 13"}, {3, true, "Reach level 21"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.boost);
    auto* slot = panel->gameObject()->FindChild("Item0" + std::to_string(c.boost));
    EXPECT_EQ(slot->FindChild("Lock0" + std::to_string(c.boost) + "_Locked")->activeSelf(), c.locked);
    game.Tap(slot);
    EXPECT_EQ(panel->IsBuy(c.boost), !c.locked);
    EXPECT_TRUE(tips->Description_Item->activeSelf());
    EXPECT_EQ(tips->Label_Description_C->text(), c.tip);
    // Over the popup, above its boost.
    EXPECT_LT(tips->Description_Item->position().z, slot->position().z);
    EXPECT_NEAR(tips->Description_Item->position().y, slot->position().y + 70, 0.01);
  }
  EXPECT_LT(UserDataManager::Instance().Coin(), coins);  // the magic pieces only
  panel->Click_Item1_MagicJubbet();
  EXPECT_EQ(UserDataManager::Instance().Coin(), coins);
}

}  // namespace
