// The rewards through the whole game, as a player logged in with the
// profile meets them on the map: the entry queue's wheel and calendar, the
// prize in the balances, the calendar's note confirmed in the message
// center, all of it after a restart, and the next game day's bonus and free
// spin, and none again on a clock set back; a program closed right after a
// spin keeps its prize or its cost. A guest has none of it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "app/prefs/DailyBonusLedger.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/WOBBLIX.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/rewards/LuckyJubbet.h"
#include "economy/rewards/MagicSpin.h"
#include "economy/shops/WalletShops.h"
#include "economy/PlayerBalances.h"
#include "platform/core/time/Clock.h"
#include "platform/stores/StoreDatabase.h"
#include "platform/stores/TempDataDir.h"
#include "social/MessageSlot.h"
#include "social/SocialFixture.h"
#include "social/SocialMap.h"
#include "social/WX_Popup_MessageCenter.h"
#include "worldmap/MapGame.h"
#include "worldmap/map/WX_ChapterMover.h"
#include "worldmap/map/WX_WorldMap.h"

namespace {

using P = WX_MapRules::DefShowPopUp;

using economy_test::Balances;
using economy_test::Now;

void SaveLevel(const std::filesystem::path& dir, const std::filesystem::path& profile) {
  MapGame::SaveLevel(dir, 5, profile);
}

// A logged-in player past the first stages on the map, its entry queue done.
struct SettledMap {
  TempDataDir dir;
  std::unique_ptr<MapGame> game;
  SettledMap() {
    const auto profile = social_test::RepoProfile();
    SaveLevel(dir.Path(), profile);
    game = std::make_unique<MapGame>(dir.Path(), 1, profile);
    EXPECT_TRUE(game->StepUntilMapSettled());
    game->FinishQueue(12);
  }
};

bool Idle() { return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Idle; }

}  // namespace

TEST(RewardsMap, ALoggedInPlayerSpinsCollectsAndKeepsItAllAcrossARestart) {
  TempDataDir dir;
  const auto profile = social_test::RepoProfile();
  SaveLevel(dir.Path(), profile);
  Balances after{};
  {
    MapGame game(dir.Path(), 1, profile);
    ASSERT_TRUE(game.StepUntilMapSettled());
    const auto& built = MapGame::Queue()->LastBuilt();
    ASSERT_GE(built.size(), 2u);
    EXPECT_EQ(built[0], P::MagicSpin);
    EXPECT_EQ(built[1], P::DailyBonus);
    WX_WorldMap* map = MapGame::Map();
    EXPECT_TRUE(map->BT_MagicSpin->activeSelf());
    EXPECT_TRUE(map->BT_DailyBonus->activeSelf());

    // The free spin; its prize lands in the balances it names.
    Popup_MagicSpin* wheel = map->mPopup_MagicSpin.get();
    ASSERT_TRUE(wheel->IsShown());
    game.eng().RunSeconds(0.3f);
    const Balances before = Now();
    game.Tap(wheel->Btn_spin_free.get());
    ASSERT_TRUE(game.eng().StepUntil([] { return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Spin; }, 60));
    ASSERT_TRUE(game.eng().StepUntil(Idle, 900));
    const WX_DAILYBONUSREWARD* won = nullptr;
    for (const auto& row : *wheel->DAILYBONUSREWARDs)
      if (std::to_string(wheel->reward_idx) == row.rid) won = &row;
    ASSERT_NE(won, nullptr);
    const int n = std::stoi(*won->r_amount);
    Balances want = before;
    if (won->r_type == "coin") want.coin += n;
    if (won->r_type == "jewel") want.jewel += n;
    if (won->r_type == "life") want.lives += n;
    if (won->r_index == "5") want.hammer += n;
    if (won->r_index == "6") want.wand += n;
    if (won->r_index == "7") want.swap += n;
    EXPECT_EQ(Now(), want) << *won->r_type << " " << n;
    EXPECT_TRUE(wheel->Btn_spin_cash->activeSelf());
    game.Tap(wheel->Main->FindChild("BT_Close"));

    // The calendar hands out day 1: its coins wait for the note.
    Popup_DailyBonus* calendar = map->mPopup_DailyBonus.get();
    ASSERT_TRUE(calendar->IsShown());
    game.eng().RunSeconds(3.5f);
    EXPECT_FALSE(calendar->IsShown());
    EXPECT_EQ(Now(), want);
    game.FinishQueue();
    auto* center = engine::GameObject::Find(WX_Popup_MessageCenter::ObjectName)->GetComponent<WX_Popup_MessageCenter>();
    game.Tap(engine::GameObject::Find("BT_messageCenter"));
    game.eng().RunSeconds(0.5f);
    ASSERT_TRUE(center->IsOn());
    MessageSlot_Bonus* note = nullptr;
    for (auto* row : center->RowObjects())
      if (auto* b = row->GetComponent<MessageSlot_Bonus>()) note = b;
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Label_Comments->text(), "You have received\n60 coins from\ndaily bonus.");
    const std::string type = note->typeName;
    note->Click_OK();
    want.coin += 60;
    EXPECT_EQ(Now(), want);
    // The note is gone: a second confirmation of it credits nothing.
    center->Refresh_DailyBonusList(type);
    EXPECT_EQ(Now(), want);
    center->ClosePopup();
    after = want;
  }
  {
    // The same day again: the balances, no bonus and no free spin.
    MapGame game(dir.Path(), 1, profile);
    ASSERT_TRUE(game.StepUntilMapSettled());
    EXPECT_EQ(Now(), after);
    for (P p : MapGame::Queue()->LastBuilt()) EXPECT_TRUE(p != P::MagicSpin && p != P::DailyBonus);
    game.FinishQueue();
    WX_WorldMap* map = MapGame::Map();
    game.Tap(map->BT_MagicSpin.get());
    game.eng().RunSeconds(0.3f);
    EXPECT_TRUE(map->mPopup_MagicSpin->Btn_spin_cash->activeSelf());
    game.Tap(map->mPopup_MagicSpin->Main->FindChild("BT_Close"));
    EXPECT_TRUE(DailyBonusLedger::Load().pending.empty());
  }
  {
    // The next game day: day 2 and a free spin.
    MapGame game(dir.Path(), 1, profile, false, "Loader", engine::Clock::HeadlessStart() + std::chrono::hours(24));
    ASSERT_TRUE(game.StepUntilMapSettled());
    const auto& built = MapGame::Queue()->LastBuilt();
    EXPECT_EQ(built[0], P::MagicSpin);
    EXPECT_EQ(built[1], P::DailyBonus);
    game.FinishQueue(12);
    EXPECT_EQ(DailyBonusLedger::Load().days, 2);
  }
}

TEST(RewardsMap, AClockSetBackBringsNoFreeSpinNorCalendarDayAgain) {
  TempDataDir dir;
  const auto profile = social_test::RepoProfile();
  SaveLevel(dir.Path(), profile);
  struct Launch {
    int day;          // game days after the headless start
    bool rewards;     // the free spin and a calendar day are offered
    int calendarDays; // days taken once the queue is done
  };
  const Launch launches[] = {{0, true, 1}, {1, true, 2}, {0, false, 2}, {1, false, 2}, {2, true, 3}};
  for (const Launch& l : launches) {
    MapGame game(dir.Path(), 1, profile, false, "Loader", engine::Clock::HeadlessStart() + std::chrono::hours(24 * l.day));
    ASSERT_TRUE(game.StepUntilMapSettled()) << "day " << l.day;
    bool spin = false, calendar = false;
    for (P p : MapGame::Queue()->LastBuilt()) {
      spin = spin || p == P::MagicSpin;
      calendar = calendar || p == P::DailyBonus;
    }
    EXPECT_EQ(spin, l.rewards) << "day " << l.day;
    EXPECT_EQ(calendar, l.rewards) << "day " << l.day;
    Popup_MagicSpin* wheel = MapGame::Map()->mPopup_MagicSpin.get();
    if (wheel->IsShown() && wheel->Btn_spin_free->activeSelf()) {
      game.eng().RunSeconds(0.3f);
      game.Tap(wheel->Btn_spin_free.get());
      ASSERT_TRUE(game.eng().StepUntil(Idle, 900));
      game.Tap(wheel->Main->FindChild("BT_Close"));
    }
    game.FinishQueue(12);
    EXPECT_EQ(DailyBonusLedger::Load().days, l.calendarDays) << "day " << l.day;
    // The wheel opened from its button asks for jewels on a day already spun.
    game.Tap(MapGame::Map()->BT_MagicSpin.get());
    game.eng().RunSeconds(0.3f);
    EXPECT_TRUE(wheel->Btn_spin_cash->activeSelf()) << "day " << l.day;
    game.Tap(wheel->Main->FindChild("BT_Close"));
  }
}

TEST(RewardsMap, ALaunchJustBeforeMidnightAndOneAtTheNextNoonPayTwoCalendarDays) {
  using namespace std::chrono;
  struct Case {
    sys_days day;
    const char* month;  // the calendar of the second launch
    int days;           // its days taken
  };
  // The next noon is the next day, and across a month's end a new calendar.
  const Case cases[] = {{sys_days{2026y / 1 / 5}, "JANUARY 2026", 2}, {sys_days{2026y / 1 / 31}, "FEBRUARY 2026", 1}};
  const auto profile = social_test::RepoProfile();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.month);
    TempDataDir dir;
    SaveLevel(dir.Path(), profile);
    DailyBonusLedger ledger;
    const system_clock::time_point launches[] = {c.day + hours(23) + minutes(59) + seconds(58),
                                                 c.day + days(1) + hours(12)};
    for (const auto at : launches) {
      MapGame game(dir.Path(), 1, profile, false, "Loader", at);
      ASSERT_TRUE(game.StepUntilMapSettled());
      bool calendar = false;
      for (P p : MapGame::Queue()->LastBuilt()) calendar = calendar || p == P::DailyBonus;
      EXPECT_TRUE(calendar) << "each launch has its day";
      // The wheel comes first; its player looks at it over midnight.
      game.eng().RunSeconds(2);
      game.FinishQueue(12);
      ledger = DailyBonusLedger::Load();
    }
    EXPECT_EQ(ledger.month, c.month);
    EXPECT_EQ(ledger.days, c.days);
  }
}

// The lucky draw can always be left: the day's second free draw is refused
// with a close to tap, and a paid pick short of jewels opens the jewel shop
// and takes a tap again once the shop is closed.
TEST(RewardsMap, TheLuckyDrawCanAlwaysBeLeft) {
  SettledMap map;
  MapGame& game = *map.game;
  Popup_LuckyJubbet_A* lucky = MapGame::Map()->mPopup_LuckyJubbet_A.get();
  auto openFree = [&] {
    lucky->SetLuckyJubbet_Free_AtGameStart();
    lucky->ShowPopup();
    game.eng().RunSeconds(0.6f);
    ASSERT_TRUE(lucky->IsShown());
    EXPECT_FALSE(lucky->btn_Close->activeSelf());
  };
  // The day's free draw: it closes by itself.
  openFree();
  game.Tap(lucky->btn_Jubbet[0].get());
  ASSERT_TRUE(game.eng().StepUntil([&] { return !lucky->IsShown(); }, 60 * 5));
  // The second is refused, and says so without a word about jewels.
  openFree();
  const int jewels = UserDataManager::Instance().Jewel();
  game.Tap(lucky->btn_Jubbet[1].get());
  EXPECT_EQ(lucky->Label_Notice->text(), Popup_LuckyJubbet_A::FreeRefusedText);
  EXPECT_TRUE(lucky->Label_Notice->gameObject()->activeInHierarchy());
  EXPECT_EQ(UserDataManager::Instance().Jewel(), jewels);
  ASSERT_TRUE(lucky->btn_Close->activeInHierarchy());
  game.Tap(lucky->btn_Close.get());
  EXPECT_FALSE(lucky->IsShown());
  EXPECT_FALSE(WX_ChapterMover::IsTouch()) << "the map drags again";

  // Paid, short of jewels: the shop, then the pieces again once it closes.
  UserDataManager::Instance().SetJewel(Popup_LuckyJubbet_A::Price() - 1);
  lucky->ShowPopup_Lucky();
  game.eng().RunSeconds(0.6f);
  auto* shop = engine::GameObject::Find("Popup_BuyJewels")->GetComponent<PopUp_Ruby>();
  for (int round = 0; round < 2; ++round) {
    game.Tap(lucky->btn_Jubbet[2].get());
    game.eng().RunSeconds(0.5f);
    ASSERT_TRUE(shop->IsShown()) << "round " << round;
    game.Tap(shop->Main->FindChild("BT_Close"));
    game.eng().RunSeconds(0.3f);
    EXPECT_FALSE(shop->IsShown());
    EXPECT_TRUE(lucky->allowTouch) << "round " << round;
  }
  UserDataManager::Instance().SetJewel(Popup_LuckyJubbet_A::Price());
  game.Tap(lucky->btn_Jubbet[2].get());
  EXPECT_FALSE(shop->IsShown());
  EXPECT_FALSE(lucky->allowTouch) << "the draw is under way";
  ASSERT_TRUE(game.eng().StepUntil([&] { return lucky->allowTouch; }, 60 * 5));
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 0) << "the answer's balance: the price taken";
  game.Tap(lucky->btn_Close.get());
  EXPECT_FALSE(lucky->IsShown());
}

TEST(RewardsMap, AGuestHasNoWheelNorCalendar) {
  TempDataDir dir;
  SaveLevel(dir.Path(), {});
  MapGame game(dir.Path());
  ASSERT_TRUE(game.StepUntilMapSettled());
  for (P p : MapGame::Queue()->LastBuilt()) EXPECT_TRUE(p != P::MagicSpin && p != P::DailyBonus);
  WX_WorldMap* map = MapGame::Map();
  EXPECT_FALSE(map->BT_MagicSpin->activeSelf());
  EXPECT_FALSE(map->BT_MagicSpin1->activeSelf());
  EXPECT_FALSE(map->BT_DailyBonus->activeSelf());
  EXPECT_FALSE(map->BT_Halloween->activeSelf());
}

TEST(RewardsMap, APaidSpinTheServerRefusesGivesTheJewelsBack) {
  SettledMap settled;
  MapGame& game = *settled.game;
  WOBBLIX* tree = GamePlayDatasLink::Tree();
  tree->dailyspin = "0";
  WX_WorldMap* map = MapGame::Map();
  Popup_MagicSpin* wheel = map->mPopup_MagicSpin.get();
  game.Tap(map->BT_MagicSpin.get());
  game.eng().RunSeconds(0.3f);
  ASSERT_TRUE(wheel->IsShown());
  // The server has nothing left to draw from.
  tree->DAILYCARDINFO->DAILYBONUSREWARDs.reset();
  const int jewels = UserDataManager::Instance().Jewel();
  game.Tap(wheel->Btn_spin_cash.get());
  game.eng().RunSeconds(0.5f);
  EXPECT_EQ(UserDataManager::Instance().Jewel(), jewels);
  EXPECT_TRUE(Idle());
  EXPECT_TRUE(wheel->Label_Notice->gameObject()->activeInHierarchy());
  EXPECT_TRUE(social_test::NothingWaits());
  game.Tap(wheel->Main->FindChild("BT_Close"));
  EXPECT_FALSE(wheel->IsShown());
}

TEST(RewardsMap, AProgramClosedRightAfterASpinKeepsEitherItsPrizeOrWhatItCost) {
  // Closed any frame from the tap to the wheel turning: on the next launch
  // the prize is there and the cost gone, or neither; the day's free spin
  // is used only with its prize.
  const auto profile = social_test::RepoProfile();
  for (const bool paid : {false, true})
    for (int frames = 0; frames <= 3; ++frames) {
      const std::string what =
          std::string(paid ? "a paid" : "the free") + " spin closed " + std::to_string(frames) + " frames after its tap";
      TempDataDir dir;
      SaveLevel(dir.Path(), profile);
      Balances before{}, atClose{};
      bool answered = false;
      {
        MapGame game(dir.Path(), 1, profile);
        ASSERT_TRUE(game.StepUntilMapSettled()) << what;
        Popup_MagicSpin* wheel = MapGame::Map()->mPopup_MagicSpin.get();
        ASSERT_TRUE(wheel->IsShown()) << what;
        game.eng().RunSeconds(0.3f);
        if (paid) {
          GamePlayDatasLink::Tree()->dailyspin = "0";
          wheel->SetPay();
        }
        before = Now();
        // The press and the release, then no frame more than `frames`.
        game.eng().TapObject(paid ? wheel->Btn_spin_cash.get() : wheel->Btn_spin_free.get());
        ASSERT_EQ(Popup_MagicSpin::FSMState, Popup_MagicSpin::FSMStateType::Spin) << what;
        game.eng().Step(frames);
        answered = wheel->spinCount > 0;
        atClose = Now();
        // The program's exit writes what the store holds, saved or not.
        engine::StoreDatabase::Close();
      }
      MapGame game(dir.Path(), 1, profile);
      ASSERT_TRUE(game.StepUntilMapSettled()) << what;
      const auto& built = MapGame::Queue()->LastBuilt();
      EXPECT_EQ(!built.empty() && built[0] == P::MagicSpin, paid || !answered) << what;
      EXPECT_EQ(Now(), answered ? atClose : before) << what;
    }
}

TEST(RewardsMap, AProgramClosedRightAfterTheFreeDrawKeepsItsPrizeOrTheDraw) {
  // Closed any frame from the tap on a piece to the reveal: on the next
  // launch the day's free draw is used only with its coins.
  const auto profile = social_test::RepoProfile();
  auto openFree = [](MapGame& game) {
    Popup_LuckyJubbet_A* lucky = MapGame::Map()->mPopup_LuckyJubbet_A.get();
    lucky->SetLuckyJubbet_Free_AtGameStart();
    lucky->ShowPopup();
    game.eng().RunSeconds(0.6f);
    return lucky;
  };
  for (const int frames : {0, 1, 30, 70}) {
    SCOPED_TRACE(testing::Message() << "closed " << frames << " frames after the tap");
    TempDataDir dir;
    SaveLevel(dir.Path(), profile);
    int before = 0;
    {
      MapGame game(dir.Path(), 1, profile);
      ASSERT_TRUE(game.StepUntilMapSettled());
      game.FinishQueue(12);
      Popup_LuckyJubbet_A* lucky = openFree(game);
      before = UserDataManager::Instance().Coin();
      game.eng().TapObject(lucky->btn_Jubbet[3].get());
      game.eng().Step(frames);
      engine::StoreDatabase::Close();
    }
    MapGame game(dir.Path(), 1, profile);
    ASSERT_TRUE(game.StepUntilMapSettled());
    game.FinishQueue(12);
    const int after = UserDataManager::Instance().Coin();
    // Whether the day's free draw is still there: a second one is refused.
    Popup_LuckyJubbet_A* lucky = openFree(game);
    game.Tap(lucky->btn_Jubbet[0].get());
    const bool used = lucky->Label_Notice->gameObject()->activeInHierarchy();
    EXPECT_EQ(after > before, used) << before << " coins before, " << after << " after";
    if (!used) {
      EXPECT_EQ(after, before);
    }
  }
}
