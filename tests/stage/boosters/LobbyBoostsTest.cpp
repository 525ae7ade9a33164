// The lobby boosts: the store's reactive values and their stage flags, the
// coin and video purchases, and the lobby's buttons and purchase popups.
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/FakeAppNeighbours.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_Utils.h"
#include "board/WX_GamePlayDatas.h"
#include "clearing/boosts/BoostManager.h"
#include "clearing/boosts/ButtonBoostItem.h"
#include "clearing/boosts/Popup_BoostItem.h"
#include "economy/lobby/LobbyButtons.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/stores/TempDataDir.h"
#include "stage/boosters/WX_LobbyBoostsView.h"

namespace {

using D = WX_GamePlayDatas;

// A video that is never watched to the end.
struct SkippedVideo : WX_RewardVideo {
  int asked = 0;
  bool EnableAds() const override { return true; }
  // The callback is dropped, so the reward never runs; only the request is counted.
  void ShowRewardAd(std::function<void()>) override { ++asked; }
};

// A video that is always watched to the end.
struct WatchedVideo : WX_RewardVideo {
  int shown = 0;
  bool EnableAds() const override { return true; }
  void ShowRewardAd(std::function<void()> onReward) override {
    ++shown;
    // The reward runs before this call returns, so whatever it grants is in place at once.
    onReward();
  }
};

// The stores and the stage flags are static and outlive a test, so each test cleans them both
// before it starts and after it ends. The destructor's body runs before the members are destroyed,
// so that last clean still has the engine, the neighbours and the data directory alive.
class LobbyBoostsTest : public ::testing::Test {
 protected:
  LobbyBoostsTest() {
    Clean();
    app.Join();
    eng.Start();
  }
  ~LobbyBoostsTest() override { Clean(); }
  static void Clean() {
    WX_AppJoin::Reset();
    BoostManager::Reset();
    UserDataManager::Reset();
    BtnEscape::Reset();
    D::Reset();
  }
  BoostManager& store() { return BoostManager::Instance(); }
  int Coins() { return UserDataManager::Instance().Coin(); }

  // Members are built in this order and destroyed in reverse, so the data directory exists before
  // the engine and outlasts it.
  TempDataDir data;
  engine::test::HeadlessEngine eng;
  app_test::FakeAppNeighbours app;
  // Refers to the counter inside app, so it must stay declared after it; reads here are always
  // current.
  const int& coinShops = app.coinShops;
};

TEST_F(LobbyBoostsTest, TheStoreBuysForCoinsOrAVideoAndItsValuesAreTheStageFlags) {
  D::Is_Item_MaggicJubbet = true;  // left over: the store starts from false
  // Called only for its effect: the first use after the reset puts the stage flag back to false.
  store();
  EXPECT_FALSE(D::Is_Item_MaggicJubbet);
  // Exactly the price of the first boost: 2000 - 2000 leaves the 0 checked below.
  UserDataManager::Instance().SetCoin(2000);
  store().Buy(eBoost::MagicJubbet, eBoostBuy::Coin);
  EXPECT_TRUE(store().GetState(eBoost::MagicJubbet));
  EXPECT_TRUE(D::Is_Item_MaggicJubbet);
  EXPECT_EQ(Coins(), 0);
  store().Buy(eBoost::Moves5, eBoostBuy::Coin);  // 3000, none left
  EXPECT_FALSE(D::Is_Item_ExtraMoves);
  // The refused purchase opened the coin shop, once.
  EXPECT_EQ(coinShops, 1);
  store().Buy(eBoost::Multiplier, eBoostBuy::Ads);
  EXPECT_TRUE(D::Is_Item_DoublePoints);
  EXPECT_EQ(Coins(), 0);
  store().Clear();
  EXPECT_FALSE(D::Is_Item_MaggicJubbet || D::Is_Item_ExtraMoves || D::Is_Item_DoublePoints);
  // 3 and -1 lie just outside the three boosts, 0 to 2, and must throw.
  EXPECT_THROW(store().GetPrice(static_cast<eBoost>(3)), std::out_of_range);
  EXPECT_THROW(store().GetProp(static_cast<eBoost>(-1)), std::out_of_range);
}

TEST_F(LobbyBoostsTest, AButtonOpensItsPopupOnlyWhileUnboughtAndThePopupClosesOnceBought) {
  WX_LobbyPopupsKit popups;
  WatchedVideo video;
  engine::GameObject* root = engine::GameObject::Create("Lobby");
  WX_LobbyBoostSet set = WX_LobbyBoostsView::Build(root, {}, popups, video);
  eng.Step(2);
  // Index 1 is Moves5, hence the 3,000 price and the ExtraMoves flag below.
  engine::GameObject* button = set.buttons[1]->gameObject();
  engine::GameObject* popup = set.popups[1]->gameObject();
  EXPECT_TRUE(set.buttons[1]->_goAdd->activeSelf());
  eng.TapObject(button);
  eng.RunSeconds(0.5f);
  ASSERT_TRUE(popup->activeSelf());
  EXPECT_EQ(set.popups[1]->_textCoin->text(), "3,000");

  const int coins = Coins();
  eng.TapObject(set.popups[1]->_btnAds->gameObject());
  eng.RunSeconds(1);
  EXPECT_EQ(video.shown, 1);
  EXPECT_TRUE(D::Is_Item_ExtraMoves);
  EXPECT_EQ(Coins(), coins);  // a video costs nothing
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(set.buttons[1]->_goBought->activeSelf());
  eng.TapObject(button);  // bought: no popup
  eng.Step(2);
  EXPECT_FALSE(popup->activeSelf());

  // Bought while its popup was away: opening it closes it again.
  store().Buy(eBoost::Multiplier, eBoostBuy::Ads);
  // Opened directly, because the button of a bought boost would not open it.
  popups.PopupTarget(set.popups[2]->gameObject());
  eng.RunSeconds(1);
  EXPECT_FALSE(set.popups[2]->gameObject()->activeSelf());
}

TEST_F(LobbyBoostsTest, AVideoNotWatchedBuysNothing) {
  WX_LobbyPopupsKit popups;
  SkippedVideo video;
  WX_LobbyBoostSet set = WX_LobbyBoostsView::Build(engine::GameObject::Create("Lobby"), {}, popups, video);
  popups.PopupTarget(set.popups[0]->gameObject());
  eng.Step(2);
  set.popups[0]->OnClickAds();
  // The video was asked for, so the boost stays unbought for want of the reward, not because the
  // click was lost.
  EXPECT_EQ(video.asked, 1);
  EXPECT_FALSE(store().GetState(eBoost::MagicJubbet));
}

}  // namespace
