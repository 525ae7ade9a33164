// The special sale as a player meets it on the map: the shipped offer is
// open, a player below level 25 sees neither its button nor its popup, from
// 25 the popup comes after loading and from its button, and its buy button
// sends the bundle request.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/shops/SpecialSale.h"
#include "protocol/PurchaseRequests.h"
#include "platform/services/StoreStandIn.h"
#include "platform/core/PictureCheck.h"
#include "platform/core/time/Clock.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/TempDataDir.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_WorldMap.h"

namespace {

namespace fs = std::filesystem;


TEST(SpecialSale, HiddenBelowLevel25) {
  TempDataDir dir;
  MapGame::SaveLevel(dir.Path(), 24);
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  game.FinishQueue();
  auto* sale = MapGame::Map()->mPopupSepcialSummerSale.get();
  ASSERT_TRUE(sale);
  EXPECT_FALSE(sale->IsOn());
  EXPECT_FALSE(sale->ButtonSepcialSaleScript->gameObject()->activeSelf());
}

TEST(SpecialSale, OpensAfterLoadingAndFromItsButtonAndSendsTheBundleRequest) {
  TempDataDir dir;
  MapGame::SaveLevel(dir.Path(), 25);
  MapGame game(dir.Path());
  engine::test::LogCapture log;
  engine::test::PictureCheck pics("WOBBLIX_MAP_SHOTS");
  ASSERT_TRUE(pics.Ready());
  auto shot = [&](const std::string& name) { pics.Shot(name, [&] { game.eng().Step(); }); };
  ASSERT_TRUE(game.StepUntilMapSettled());
  // The shipped offer is open at the headless clock's start (Monday
  // 2026-01-05 12:00) until 2028: 725 days and 12 hours are left, less the
  // start-up's few seconds.
  auto* sale = MapGame::Map()->mPopupSepcialSummerSale.get();
  ASSERT_TRUE(sale);
  ASSERT_TRUE(sale->IsOn()) << "the entry queue shows the sale after loading";
  EXPECT_EQ(sale->TextReaminEventTime->text(), "725 DAYS 11 : 59");
  game.eng().RunSeconds(0.5f);
  shot("special_sale");
  game.Tap(sale->Main->FindChild("BT_Close"));
  EXPECT_FALSE(sale->IsOn());
  game.FinishQueue();

  engine::GameObject* button = sale->ButtonSepcialSaleScript->gameObject();
  ASSERT_TRUE(button->activeInHierarchy());
  shot("map_with_sale");
  game.Tap(button);
  game.eng().RunSeconds(0.5f);
  ASSERT_TRUE(sale->IsOn());
  // The bundle costs its price: the store asks first, and a cancel grants
  // nothing. Once bought, a guest's bundle is answered at once: the coins and
  // two of each booster are granted, and the popup closes.
  auto& user = UserDataManager::Instance();
  const int coins = user.Coin();
  const int hammers = user.InGameItemCount("5");
  game.Tap(sale->Main->FindChild("BT_Buy"));
  ASSERT_TRUE(engine::StoreStandIn::Asking());
  EXPECT_EQ(engine::StoreStandIn::AskingText(), "Test store: buy the special sale bundle for 2.99?");
  shot("special_sale_store");
  game.Tap(engine::GameObject::Find("BT_StoreCancel"));
  game.eng().Step(2);
  EXPECT_FALSE(engine::StoreStandIn::Asking());
  EXPECT_TRUE(sale->IsOn());
  EXPECT_EQ(user.Coin(), coins);
  game.Tap(sale->Main->FindChild("BT_Buy"));
  ASSERT_TRUE(engine::StoreStandIn::Asking());
  game.Tap(engine::GameObject::Find("BT_StoreBuy"));
  EXPECT_TRUE(game.eng().StepUntil([&] { return !sale->IsOn(); }, 60 * 2)) << "closes within two seconds";
  EXPECT_TRUE(game.StepUntilMapSettled()) << "the loading cover is gone";
  EXPECT_EQ(user.Coin(), coins + ProtocolBuySummerPack::coinIncrease);
  EXPECT_EQ(user.InGameItemCount("5"), hammers + ProtocolBuySummerPack::itemIncrease);
  EXPECT_FALSE(log.Contains("not found")) << "a sprite of the sale is missing";

  // The offer's end passes while the map is shown: the button goes within a second.
  const std::string soon = (WX_DateTime::UtcNow() + std::chrono::seconds(2)).ToIso();
  GamePlayDatasLink::Tree()->SPECIAL_OFFER->end_date = soon;
  sale->ButtonSepcialSaleScript->SetButtonState();
  ASSERT_TRUE(button->activeSelf());
  game.eng().RunSeconds(3.5f);
  EXPECT_FALSE(button->activeSelf());
}

// The shipped offer runs from 2026-01-01 to 2028-01-01. Launched on either
// side of each edge, the popup opens after loading only inside, and one
// opened just before the end sells nothing once the end has passed.
TEST(SpecialSale, OpensAndSellsOnlyInsideItsWindow) {
  TempDataDir dir;
  MapGame::SaveLevel(dir.Path(), 25);
  using std::chrono::hours;
  using std::chrono::minutes;
  const auto start = engine::Clock::HeadlessStart() - hours(4 * 24 + 12);
  const auto end = engine::Clock::HeadlessStart() + hours(725 * 24 + 12);
  struct Launch {
    std::chrono::system_clock::time_point at;
    const char* what;
    bool open;
  };
  const Launch launches[] = {{start - minutes(1), "a minute before the start", false},
                             {start + minutes(1), "a minute after the start", true},
                             {end - minutes(2), "two minutes before the end", true},
                             {end, "at the end", false}};
  for (const Launch& l : launches) {
    MapGame game(dir.Path(), 1, {}, false, "Loader", l.at);
    ASSERT_TRUE(game.StepUntilMapSettled()) << l.what;
    auto* sale = MapGame::Map()->mPopupSepcialSummerSale.get();
    EXPECT_EQ(sale->IsOn(), l.open) << l.what;
    if (!l.open) {
      // Nor from its button, which is not there.
      EXPECT_FALSE(sale->ButtonSepcialSaleScript->gameObject()->activeSelf()) << l.what;
      sale->ShowPopup();
      EXPECT_FALSE(sale->IsOn()) << l.what;
      continue;
    }
    if (l.at < end - hours(1)) continue;
    // The end passes while it is open: Buy asks no store and grants nothing.
    EXPECT_EQ(sale->TextReaminEventTime->text(), "00 DAYS 00 : 01");
    game.eng().RunSeconds(120);
    const int coins = UserDataManager::Instance().Coin();
    game.Tap(sale->Main->FindChild("BT_Buy"));
    EXPECT_FALSE(engine::StoreStandIn::Asking());
    EXPECT_EQ(sale->TextReaminEventTime->text(), PopupSepcialSummerSale::EndedText);
    EXPECT_EQ(UserDataManager::Instance().Coin(), coins);
    EXPECT_FALSE(sale->ButtonSepcialSaleScript->gameObject()->activeSelf());
    game.Tap(sale->Main->FindChild("BT_Close"));
    EXPECT_FALSE(sale->IsOn());
  }
}

// After a stage, from level 25: at exactly 25 every result opens it; above,
// every third out-of-moves result does, and no other result counts.
TEST(SpecialSale, AfterAStageItComesAtLevel25OrEveryThirdOutOfMoves) {
  TempDataDir dir;
  MapGame game(dir.Path());
  game.eng().Step(3);
  auto& user = UserDataManager::Instance();
  struct Case {
    int level, result;
    bool opens;
  } cases[] = {
      {25, 1, true},  {25, -2, true}, {30, -1, false}, {30, 1, false},  {30, -1, false},
      {30, -3, false}, {30, -1, true}, {30, -1, false}, {24, -1, false},
  };
  int i = 0;
  for (const Case& c : cases) {
    user.SetGameLevel(c.level);
    WX_GamePlayDatas::Is_Success_GamePlay = c.result;
    EXPECT_EQ(PopupSepcialSummerSale::CheckConditionAfterGame(), c.opens) << "case " << i++;
  }
  auto& offer = GamePlayDatasLink::Tree()->SPECIAL_OFFER;
  offer.reset();
  user.SetGameLevel(25);
  EXPECT_FALSE(PopupSepcialSummerSale::CheckConditionAfterGame()) << "no offer, no popup";
}

TEST(SpecialSale, TimeLeftReadsDaysHoursAndMinutes) {
  constexpr std::int64_t kMinute = 60LL * 10'000'000;
  EXPECT_EQ(PopupSepcialSummerSale::RemainText(((2 * 24 + 5) * 60 + 7) * kMinute), "02 DAYS 05 : 07");
  EXPECT_EQ(PopupSepcialSummerSale::RemainText(-kMinute), "00 DAYS 00 : 00");
  EXPECT_EQ(PopupSepcialSummerSale::RemainText(kMinute - 1), "00 DAYS 00 : 00");
}

}  // namespace
