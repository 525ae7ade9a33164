// The pre-stage boost panel over a guest player in a temporary data folder:
// buying and refunding coin boosts, the remembered picks across a new
// launch, bonus moves and the holiday prices.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/boosts/WX_BoostPanelHost.h"
#include "clearing/boosts/WX_BoostsBuyManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/stores/TempDataDir.h"
#include "stage/StageScene.h"
#include "stage/boosters/WX_BoostPanelView.h"

namespace {

using D = WX_GamePlayDatas;

// Notes each request of the panel in order instead of opening anything, so a test can tell which
// popup the player would have been sent to.
struct RecordingHost : WX_BoostPanelHost {
  std::vector<std::string> asks;
  void RefreshCoinCounter() override { asks.push_back("coins"); }
  void ShowCoinShop() override { asks.push_back("coin shop"); }
  void ShowAskBonusMoves() override { asks.push_back("ask friends"); }
  void ShowLoginSuggestion() override { asks.push_back("login"); }
};

using stage_test::Item;

// Each test starts as a guest with coin boosts at 300, 500 and 1200 and two bonus moves. The coins
// are set by the test itself.
class BoostPanelTest : public ::testing::Test {
 protected:
  BoostPanelTest() {
    // The managers are static and outlive a test, so they are reset before the set-up as well as
    // after it.
    Clean();
    SyncManager::SetGuestMode();
    WOBBLIX tree;
    tree.ITEMINFO.emplace();
    tree.ITEMINFO->ITEMs = std::vector<WX_ITEM>{Item("1", "300"), Item("2", "500"), Item("3", "1200"),
                                                Item("4", "0", "0", "2")};
    GamePlayDatasLink::SetTree(std::move(tree));
    eng.Start();
    Open();
  }
  ~BoostPanelTest() override { Clean(); }
  static void Clean() {
    UserDataManager::Reset();
    GamePlayDatasLink::Reset();
    D::Reset();
    SyncManager::Reset();
  }
  // The stage popup's start view: a new panel, refreshed, picks bought again.
  void Open() {
    // The old panel is destroyed here, so a pointer taken from it must not be used after a second
    // Open.
    if (panel) engine::GameObject::Destroy(panel->gameObject());
    eng.Step(1);
    panel = WX_BoostPanelView::Build(engine::GameObject::Create("StagePopup"), {}, host);
    panel->SetItemView();
    // This buys the remembered picks again and spends coins, so a test that counts on it must set
    // the balance before calling Open.
    panel->SetSaveData_ItemCheck();
  }
  int Coins() { return UserDataManager::Instance().Coin(); }
  void SetCoins(int c) { UserDataManager::Instance().SetCoin(c); }

  engine::test::HeadlessEngine eng;
  TempDataDir data;
  RecordingHost host;
  WX_BoostsBuyManager* panel = nullptr;
};

TEST_F(BoostPanelTest, ACoinBoostIsBoughtWithTheExactPriceAndATapBackRefundsIt) {
  SetCoins(300);
  panel->Click_Item1_MagicJubbet();
  EXPECT_TRUE(panel->isBuy_01);
  EXPECT_TRUE(D::Is_Item_MaggicJubbet);
  // Exactly the price is enough: 300 - 300 = 0. The purchase shows in the panel, in the stage
  // data, in the remembered pick and on the lock, and all four must change together.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(WX_PreferenceManager::GetItem_1_OnOff(), 1);
  EXPECT_TRUE(panel->Lock01->activeSelf());
  EXPECT_EQ(panel->Label_ItemPrice03->text(), "1,200");

  panel->Click_Item2_ExtraMoves();  // 500 more than there is
  EXPECT_FALSE(panel->isBuy_02);
  EXPECT_EQ(host.asks.back(), "coin shop");

  // Tapping a bought boost again pays the 300 back and also forgets the pick, unlike leaving the
  // popup.
  panel->Click_Item1_MagicJubbet();
  EXPECT_FALSE(panel->isBuy_01);
  EXPECT_FALSE(D::Is_Item_MaggicJubbet);
  EXPECT_EQ(Coins(), 300);
  EXPECT_EQ(WX_PreferenceManager::GetItem_1_OnOff(), 0);
  EXPECT_FALSE(panel->Lock01->activeSelf());
}

TEST_F(BoostPanelTest, LeavingRefundsThePicksAndTheNextLaunchBuysThemAgainWhileTheCoinsLast) {
  SetCoins(2000);
  panel->Click_Item1_MagicJubbet();
  panel->Click_Item3_DoublePoints();
  // 2000 - 300 - 1200 = 500.
  ASSERT_EQ(Coins(), 500);
  // Closing returns the coins and clears the bought flags, but the picks stay remembered for the
  // next time the panel opens.
  panel->RefundItem_ForClosePopup();
  EXPECT_EQ(Coins(), 2000);
  EXPECT_FALSE(panel->isBuy_01 || panel->isBuy_03 || D::Is_Item_MaggicJubbet || D::Is_Item_DoublePoints);
  EXPECT_EQ(WX_PreferenceManager::GetItem_1_OnOff(), 1);
  EXPECT_EQ(WX_PreferenceManager::GetItem_3_OnOff(), 1);

  // A new launch with coins for the first only.
  SetCoins(400);
  // The balance must be saved before the data folder is reopened and the managers dropped, as the
  // new launch only has what was stored.
  UserDataManager::Instance().Save();
  data.Reopen();
  UserDataManager::Reset();
  D::Reset();
  Open();
  EXPECT_TRUE(panel->isBuy_01);
  EXPECT_FALSE(panel->isBuy_03);
  // The first boost takes 300 of the 400; the 100 left do not reach the 1200 of the third.
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(WX_PreferenceManager::GetItem_3_OnOff(), 1);  // still remembered, silently skipped
  EXPECT_TRUE(std::find(host.asks.begin(), host.asks.end(), "coin shop") == host.asks.end());
}

TEST_F(BoostPanelTest, BonusMovesArePickedFromTheCountAndAskForMoreAtZero) {
  EXPECT_EQ(panel->Label_Add->text(), "USE");
  EXPECT_EQ(panel->Label_ItemCount04->text(), "2");
  panel->Click_Item4_BonusMoves();
  EXPECT_TRUE(panel->isBuy_04 && D::Is_Item_BonusMoves);
  EXPECT_EQ(panel->Label_ItemCount04->text(), "2");  // picking does not spend
  panel->RefundItem_ForClosePopup();
  EXPECT_TRUE(panel->isBuy_04);  // bonus moves are not refunded
  panel->Click_Item4_BonusMoves();
  // The second tap only takes the pick back; there are no coins to return.
  EXPECT_FALSE(D::Is_Item_BonusMoves);

  struct Case {
    int count;
    const char* caption;
  };
  // Only a count of exactly 0 turns the caption to ADD; -1 still reads USE.
  for (const Case& c : {Case{-1, "USE"}, Case{0, "ADD"}, Case{3, "USE"}}) {
    UserDataManager::Instance().SetBonusMoves(c.count);
    panel->SetItemView();
    EXPECT_EQ(panel->Label_Add->text(), std::string(c.caption)) << c.count;
  }
  // The list is compared as a whole below, so earlier requests have to go.
  host.asks.clear();
  UserDataManager::Instance().SetBonusMoves(0);
  panel->SetItemView();
  panel->Click_Item4_BonusMoves();
  EXPECT_FALSE(panel->isBuy_04);
  EXPECT_EQ(host.asks, (std::vector<std::string>{"login"}));
  // At zero a guest is asked to log in first; in the social mode the same tap asks friends.
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
  panel->Click_Item4_BonusMoves();
  EXPECT_EQ(host.asks.back(), "ask friends");
}

TEST(BoostPricesTest, TheHolidayPriceInTheSocialModeOnly) {
  struct Case {
    int price;
    bool social, holiday;
    int level, expect;
  };
  // On a holiday in the social mode the price is halved up to level 500 and cut to four fifths
  // from 501, fractions dropped: 333 gives 166 and 266. If either condition is missing, the full
  // 333 stays.
  const Case cases[] = {{333, true, true, 500, 166}, {333, true, true, 501, 266}, {333, false, true, 500, 333},
                        {333, true, false, 500, 333}};
  for (const Case& c : cases)
    EXPECT_EQ(WX_BoostPrices::Price(c.price, c.social, c.holiday, c.level), c.expect) << c.level;
}

}  // namespace
