// The calendar, the prize wheel and the lucky draw as the map builds them,
// joined to the real shops, lives and balances, with the server's answers
// handed in: the calendar's hand-out and the notes' confirmation, the
// wheel's steps, timing, rest angle and prizes, the lucky draw's reveal, and
// what a draw or a spin without an answer leaves.
#include <gtest/gtest.h>

#include <cmath>

#include "app/prefs/DailyBonusLedger.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "economy/rewards/DailyBonus.h"
#include "economy/EconomyScene.h"
#include "economy/lives/HeartManager.h"
#include "economy/rewards/LuckyJubbet.h"
#include "economy/rewards/MagicSpin.h"
#include "economy/popups/PopupMapLock.h"
#include "economy/RecordingLock.h"
#include "economy/PlayerBalances.h"
#include "economy/rewards/RewardScene.h"
#include "economy/shops/WalletShops.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Time.h"
#include "platform/core/time/Tween.h"
#include "app/WX_AppNeighbours.h"
#include "platform/stores/TempDataDir.h"
#include "platform/toolkit/Animator.h"
#include "protocol/LocalRewards.h"
#include "protocol/ProtocolGame.h"
#include "protocol/ProtocolHost.h"
#include "services/IapManager.h"

namespace {

// Amounts and indexes are text, as in the data tree. In these tests item "5" is the hammer, "6"
// the wand and "7" the swap.
WX_REWARD Reward(const char* type, const char* index, const char* amount) {
  WX_REWARD r;
  r.reward_type = type;
  r.reward_index = index;
  r.reward_amount = amount;
  return r;
}

// The two flags decide what the calendar does with a day: opened "1" with get "1" is the day to
// hand out, opened "1" with get "0" is shown as passed and pays nothing, and opened "0" has not
// been reached.
WX_HISTORY Day(int day, const char* opened, const char* get, std::vector<WX_REWARD> rewards) {
  WX_HISTORY h;
  h.day = std::to_string(day);
  h.opened = opened;
  h.get = get;
  h.WX_REWARDs = std::move(rewards);
  return h;
}

// The rid is the number a spin's answer names as its reward_index, counted from 1.
WX_DAILYBONUSREWARD Prize(int rid, const char* type, const char* index, const char* amount) {
  WX_DAILYBONUSREWARD r;
  r.rid = std::to_string(rid);
  r.r_type = type;
  r.r_index = index;
  r.r_amount = amount;
  return r;
}

using economy_test::Balances;
using economy_test::Now;

// Builds the economy and reward popups over real balances, with a small data tree in place of the
// server's. Tests reach the popups through rewards and economy and pass in the answers themselves.
class RewardsTest : public ::testing::Test {
 protected:
  // Order matters here: old static state is cleared first, the tree and the sender are in place
  // before the scenes are built, and the economy comes before the rewards, which take it as an
  // argument.
  RewardsTest() {
    ResetAll();
    SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
    GamePlayDatasLink::SetMyFBIDForTest("100001");
    WOBBLIX tree;
    tree.month = "JANUARY 2026";
    // One free spin is waiting; tests that want a paid spin set this to "0".
    tree.dailyspin = "1";
    // These parts of the tree are optional. They are created here because the helpers and tests
    // dereference them without a check.
    tree.MESSAGEINFO.emplace();
    tree.EVENTDAILYBONUS.emplace();
    tree.DAILYCARDINFO.emplace();
    // Eight prizes, one for each index from 1 to 8. Index 2 is two lives and index 6 is one wand,
    // which the spin tests below count on.
    tree.DAILYCARDINFO->DAILYBONUSREWARDs = std::vector<WX_DAILYBONUSREWARD>{
        Prize(1, "coin", "0", "200"), Prize(2, "life", "0", "2"),  Prize(3, "item", "5", "1"),
        Prize(4, "coin", "0", "500"), Prize(5, "jewel", "0", "2"), Prize(6, "item", "6", "1"),
        Prize(7, "coin", "0", "100"), Prize(8, "item", "7", "1")};
    GamePlayDatasLink::SetTree(std::move(tree));
    // Delivers a protocol message to the scene object with the given name, and returns whether it
    // was received.
    ProtocolHost::SetSender([](const std::string& o, const std::string& m, const std::any& a) {
      return engine::SendMessage(engine::GameObject::Find(o), m, a);
    });
    eng.Start();
    WX_DateTime::SetNowForTest(WX_DateTime::FromParts(2026, 1, 5, 12));
    auto* root = engine::GameObject::Create("WorldMap");
    economy = EconomyScene::Build(root, lock, *IapManager::Instance(), {.hearts = true});
    economy.hearts->gameObject()->SetActive(true);
    rewards = RewardScene::Build(root, lock, economy);
    eng.Step(2);
  }
  ~RewardsTest() override { ResetAll(); }
  // Static state would otherwise carry over from one test to the next, so this runs both before
  // the setup and in the destructor.
  static void ResetAll() {
    UserDataManager::Reset();
    GamePlayDatasLink::Reset();
    ProtocolHost::Reset();
    ProtocolEnv::Reset();
    SyncManager::Reset();
    HeartManager::Reset();
    Popup_MagicSpin::Reset();
    WX_DateTime::Reset();
    LocalRewards::Reset();
  }
  // Valid only while a tree is set, as it is from the constructor until ResetAll.
  WOBBLIX& Tree() { return *GamePlayDatasLink::Tree(); }
  // The message list, empty while the tree has none.
  const std::vector<WX_MESSAGE>& Notes() {
    static const std::vector<WX_MESSAGE> none;
    const auto& list = Tree().MESSAGEINFO->MESSAGEs;
    return list ? *list : none;
  }
  // Loads the user data afresh from the same folder, so a change that was not saved is lost. Tests
  // ask for UserDataManager::Instance() again afterwards instead of using a reference taken
  // earlier.
  void Relaunch() {
    dir.Reopen();
    UserDataManager::Reset();
    UserDataManager::RuntimeInit();
  }
  // The coin and jewel arguments are the balances after the spin, not the amounts won.
  static QUENLOR_Daily_Card SpinAnswer(int rewardIndex, int coin, int jewel) {
    QUENLOR_Daily_Card a;
    a.coin = std::to_string(coin);
    a.jewel = std::to_string(jewel);
    a.DAILYBONUSINFO.emplace();
    a.DAILYBONUSINFO->reward_index = std::to_string(rewardIndex);
    return a;
  }

  // The folder comes first, so it outlives the engine and the scenes that store data in it.
  TempDataDir dir;
  engine::test::HeadlessEngine eng;
  RecordingLock lock;
  EconomySet economy;
  RewardSet rewards;
};

}  // namespace

// ---- the calendar -------------------------------------------------------------------

TEST_F(RewardsTest, TheDueDayIsHandedOutAndEachNoteIsCreditedOnceWhenConfirmed) {
  auto& user = UserDataManager::Instance();
  // Day 3 alone is both opened and marked to get, so its four rewards are the ones handed out.
  Tree().EVENTDAILYBONUS->WX_HISTORYs = std::vector<WX_HISTORY>{
      Day(1, "1", "0", {Reward("coin", "0", "100")}), Day(2, "1", "0", {Reward("life", "0", "1")}),
      Day(3, "1", "1",
          {Reward("coin", "0", "300"), Reward("item", "6", "2"), Reward("life", "0", "3"), Reward("jewel", "0", "1")}),
      Day(4, "0", "0", {Reward("coin", "0", "50")})};
  // A note numbered as the list's length would repeat one still listed.
  WX_MESSAGE listed;
  listed.type = "DailyBonus_1";
  Tree().MESSAGEINFO->MESSAGEs = std::vector<WX_MESSAGE>{listed};
  // The prize of 3 lives brings 2 to 5.
  WX_PreferenceManager::SetHeartCount(2);
  ASSERT_TRUE(DailyBonusManager::CheckGetBonus());
  int closed = 0;
  rewards.calendar->ShowPopup([&] { ++closed; });

  // Lives at once; the rest waits for the notes.
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 5);
  EXPECT_EQ(user.Coin(), 1000);
  EXPECT_EQ(user.Jewel(), 10);
  EXPECT_EQ(user.InGameItemCount("6"), 3);
  struct Note {
    const char* type;
    const char* kind;
    const char* text;
  };
  const Note want[] = {
      {"DailyBonus_2", "coin", "You have received\n300 coins from\ndaily bonus."},
      {"DailyBonus_3", "wand", "You have received\na magic wand from\ndaily bonus."},
      {"DailyBonus_4", "life", "You have received\n3 lives from\ndaily bonus."},
      {"DailyBonus_5", "jewel", "You have received\n1 jewel from\ndaily bonus."},
  };
  // One note was listed before and four are added, one for each reward; the two wands share a
  // single note.
  ASSERT_EQ(Notes().size(), 5u);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(Notes()[i + 1].type, want[i].type);
    // The notes reuse the name fields: fb_fname carries the kind of reward and fb_name the text to
    // show.
    EXPECT_EQ(Notes()[i + 1].fb_fname, want[i].kind);
    EXPECT_EQ(Notes()[i + 1].fb_name, want[i].text);
  }
  // A day with several rewards shows one package; the days reached their cover and tick.
  auto icon = [&](int day) {
    // Days count from 1 and grid cells from 0. A cell without an icon gives an empty name.
    auto* i = rewards.calendar->BonusGrid[static_cast<std::size_t>(day - 1)]->FindChild("Icon");
    return i ? i->GetComponent<engine::Sprite>()->spriteName() : "";
  };
  EXPECT_EQ(icon(3), "Package");
  EXPECT_EQ(icon(2), "Heart");
  EXPECT_NE(rewards.calendar->BonusGrid[0]->FindChild("Prf_Check"), nullptr);
  EXPECT_EQ(rewards.calendar->BonusGrid[3]->FindChild("Prf_Blocker"), nullptr);

  // It closes itself 3 s after opening, once.
  EXPECT_EQ(lock.held, std::vector<std::string>{Popup_DailyBonus::ObjectName});
  // 2.9 s is just before the closing time and 3.2 s just after it.
  eng.RunSeconds(2.9f);
  EXPECT_EQ(closed, 0);
  eng.RunSeconds(0.3f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(rewards.calendar->IsShown());
  EXPECT_TRUE(lock.held.empty());

  // What a restart finds: the notes and the rewards they owe.
  Relaunch();
  const DailyBonusLedger ledger = DailyBonusLedger::Load();
  EXPECT_EQ(ledger.month, "JANUARY 2026");
  EXPECT_EQ(ledger.days, 3);
  EXPECT_EQ(ledger.last, "2026-01-05");
  // Four notes but three debts: the lives were paid on opening, so confirming their note must not
  // pay them again.
  EXPECT_EQ(ledger.pending.size(), 3u) << "coins, wand and jewels; the lives are in";

  struct Confirm {
    const char* type;
    int coin, jewel, wands;
  };
  // The numbers are running balances: 1000 + 300 coins, 3 + 2 wands and 10 + 1 jewels. A repeated,
  // an already paid and an unknown note each leave the row before unchanged.
  const Confirm confirms[] = {
      {"DailyBonus_2", 1300, 10, 3}, {"DailyBonus_2", 1300, 10, 3},  // twice: once
      {"DailyBonus_3", 1300, 10, 5}, {"DailyBonus_4", 1300, 10, 5},  // lives came before
      {"DailyBonus_5", 1300, 11, 5}, {"DailyBonus_9", 1300, 11, 5},  // no such note
  };
  for (const auto& c : confirms) {
    DailyBonusManager::CreditMessage(c.type);
    EXPECT_EQ(UserDataManager::Instance().Coin(), c.coin) << c.type;
    EXPECT_EQ(UserDataManager::Instance().Jewel(), c.jewel) << c.type;
    EXPECT_EQ(UserDataManager::Instance().InGameItemCount("6"), c.wands) << c.type;
  }
  UserDataManager::Instance().Save();
  // Shows that the credited balances and the emptied ledger are both on disk; otherwise a restart
  // could pay the same notes a second time.
  Relaunch();
  EXPECT_EQ(UserDataManager::Instance().Coin(), 1300);
  EXPECT_TRUE(DailyBonusLedger::Load().pending.empty());
}

TEST_F(RewardsTest, ANoteSaysOneOfAKindInTheSingular) {
  // The pair "1" and "10" makes sure that the whole amount is compared and not just its first
  // digit.
  const std::pair<WX_REWARD, const char*> cases[] = {
      {Reward("coin", "0", "1"), "1 coin from"},   {Reward("coin", "0", "10"), "10 coins from"},
      {Reward("jewel", "0", "1"), "1 jewel from"}, {Reward("jewel", "0", "3"), "3 jewels from"},
      {Reward("life", "0", "1"), "1 life from"},   {Reward("life", "0", "2"), "2 lives from"},
  };
  for (const auto& [reward, words] : cases) {
    std::string text, kind;
    ASSERT_TRUE(DailyBonusManager::Note(reward, text, kind));
    EXPECT_EQ(text, std::string("You have received\n") + words + "\ndaily bonus.");
  }
}

TEST_F(RewardsTest, ViewingHandsNothingOutAndADayOutsideTheCalendarIsRefused) {
  // Days 40 and 0 are marked as due but have no cell, one lying above the grid and one below it.
  Tree().EVENTDAILYBONUS->WX_HISTORYs =
      std::vector<WX_HISTORY>{Day(1, "1", "1", {Reward("coin", "0", "100")}), Day(40, "1", "1", {Reward("coin", "0", "9")}),
                              Day(0, "1", "1", {Reward("coin", "0", "9")})};
  // The forced opening only shows the calendar: day 1 gets its tick, but no note is written
  // although its get flag is set.
  rewards.calendar->ShowPopup_Force();
  EXPECT_TRUE(rewards.calendar->Btn_Close->activeSelf());
  EXPECT_NE(rewards.calendar->BonusGrid[0]->FindChild("Prf_Check"), nullptr);
  EXPECT_TRUE(Notes().empty());
  rewards.calendar->ClosePopup();

  // Collecting: only the day the calendar has a cell for; the others give nothing.
  rewards.calendar->ShowPopup(nullptr);
  ASSERT_EQ(Notes().size(), 1u);
  // Numbering starts at 0 when no note is listed.
  EXPECT_EQ(Notes()[0].type, "DailyBonus_0");
  EXPECT_EQ(DailyBonusLedger::Load().pending.size(), 1u);

  // Nothing due at all: a close button, so the player is not held.
  eng.RunSeconds(3.5f);
  Tree().EVENTDAILYBONUS->WX_HISTORYs = std::vector<WX_HISTORY>{Day(40, "1", "1", {Reward("coin", "0", "9")})};
  rewards.calendar->ShowPopup(nullptr);
  EXPECT_TRUE(rewards.calendar->Btn_Close->activeSelf());
  rewards.calendar->ClosePopup();

  // No history: the callback at once.
  Tree().EVENTDAILYBONUS.reset();
  EXPECT_FALSE(DailyBonusManager::CheckGetBonus());
  int called = 0;
  rewards.calendar->ShowPopup([&] { ++called; });
  // With no history to show, the caller must still be answered, or whatever waits for the popup to
  // close would not go on.
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(rewards.calendar->IsShown());
}

TEST_F(RewardsTest, TheFlyUpPlacesTheAmountBesideItsIcon) {
  DailyBonus_Anim* anim = rewards.calendar->mDailyBonus_Anim.get();
  // The place follows from the number of digits, 9 units further left for each one: 37 - 9 * 1 =
  // 28 for "7" and 37 - 9 * 4 = 1 for "9999".
  const std::pair<const char*, float> cases[] = {{"7", 28}, {"42", 19}, {"300", 10}, {"9999", 1}};
  for (const auto& [amount, x] : cases) {
    anim->ShowAnim(Reward("coin", "0", amount));
    EXPECT_FLOAT_EQ(anim->Mover->localPosition().x, x) << amount;
    EXPECT_EQ(anim->Txt_value->text(), amount);
  }
  // After 2.1 s the amount has faded out and stands 100 units up, which is the place the
  // five-digit case below is compared with.
  eng.RunSeconds(2.1f);
  EXPECT_NEAR(anim->alphaValue, 0, 1e-3);
  EXPECT_NEAR(anim->Mover->localPosition().y, 100, 1e-2);
  // Above 9999 the mover stays where the last one left it.
  anim->ShowAnim(Reward("item", "5", "10000"));
  EXPECT_NEAR(anim->Mover->localPosition().y, 100, 1e-2);
  EXPECT_TRUE(anim->Hammer->activeSelf());
  EXPECT_FALSE(anim->Coin->activeSelf());
}

// ---- the wheel ----------------------------------------------------------------------------

TEST_F(RewardsTest, TheWheelTurnsThirtyThreeLessTheIndexStepsAndRestsOnThePrize) {
  // Index 1 takes 33 - 1 = 32 steps. The first 20 last 2.0 s; the other 12 last 0.12 s to 0.34 s,
  // together 2.76 s, which makes 4.76 s. Its rest angle is 292.5 + 45 = 337.5, while index 2
  // passes the full circle: 382.5 - 360 = 22.5.
  struct Case {
    int index, steps;
    double seconds;
    float rest;
  };
  // 20 steps of 0.1 s, then each 0.02 s longer; the rest angle (292.5 + 45 i) mod 360.
  const Case cases[] = {{1, 32, 4.76, 337.5f}, {2, 31, 4.42, 22.5f}, {3, 30, 4.10, 67.5f}, {8, 25, 2.80, 292.5f}};
  Popup_MagicSpin* wheel = rewards.wheel;
  // The first round uses the free spin and the later ones cost jewels, so the balance must cover
  // them.
  UserDataManager::Instance().SetJewel(100);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_NEAR(Popup_MagicSpin::TurnSeconds(c.index), c.seconds, 1e-6);
    EXPECT_FLOAT_EQ(Popup_MagicSpin::RestAngleOf(c.index), c.rest);
    wheel->ShowPopup_Force();
    eng.RunSeconds(0.3f);
    wheel->PlaySpin();
    wheel->PlaySpin_NetworkComplete(SpinAnswer(c.index, 1000, 98));
    // Timing starts once the answer is in, as the turn is measured from there.
    const double from = engine::Time::timeAsDouble();
    // The count alone is not enough, because the last step may still be turning. For index 1 it
    // waits for more than 31 steps and for the tween to end.
    ASSERT_TRUE(eng.StepUntil([&] { return wheel->spinCount > 32 - c.index && !engine::Tween::IsTweening(wheel->Spin.get()); }, 600));
    // Each step ends on a frame: at most a frame late per step.
    EXPECT_NEAR(engine::Time::timeAsDouble() - from, c.seconds, c.steps / 60.0 + 1e-6);
    EXPECT_EQ(wheel->spinCount, c.steps);
    // Brings any angle into the range from 0 up to 360, negative ones included: -22.5 becomes
    // 337.5.
    const float angle = std::fmod(std::fmod(wheel->Spin->localRotationZ(), 360.0f) + 360.0f, 360.0f);
    EXPECT_NEAR(angle, c.rest, 1e-3);
    // The wheel returns to idle some time after it has stopped; it is closed then, so the next
    // round starts from rest.
    ASSERT_TRUE(eng.StepUntil([] { return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Idle; }, 300));
    wheel->ClosePopup();
  }
}

// For every prize of the table: the slot the pointer stops over shows it,
// the wheel shows it when it stops, and it is what reaches the player.
TEST_F(RewardsTest, ThePointerStopsOverThePrizeTheWheelShowsAndPays) {
  Popup_MagicSpin* wheel = rewards.wheel;
  // Without a free spin each round pays 2 jewels, which keeps the expected balance the same for
  // all prizes.
  Tree().dailyspin = "0";
  auto& user = UserDataManager::Instance();
  // Describes an icon by its sprite and title, so the slot and the shown prize can be compared as
  // text. A missing icon gives "nothing" and a readable failure instead of a crash.
  const auto look = [](engine::GameObject* icon) {
    auto* title = icon ? icon->FindChild("Label_Title") : nullptr;
    return icon && title ? icon->GetComponent<engine::Sprite>()->spriteName() + " " +
                               title->GetComponent<engine::TextMesh>()->text()
                         : std::string("nothing");
  };
  // A copy, so the loop does not depend on the tree staying unchanged while the spins run.
  const auto rows = *Tree().DAILYCARDINFO->DAILYBONUSREWARDs;
  for (const WX_DAILYBONUSREWARD& row : rows) {
    const int rid = std::stoi(*row.rid), amount = std::stoi(*row.r_amount);
    SCOPED_TRACE(*row.r_type + " x" + *row.r_amount);
    user.SetJewel(100);
    WX_PreferenceManager::SetHeartCount(1);
    // Taken before the tap, because the 2 jewels leave the balance when the spin starts.
    const Balances before = Now();
    wheel->ShowPopup_Force();
    eng.RunSeconds(0.3f);
    // Taps the button instead of calling PlaySpin, so the button's own wiring is tested too.
    eng.TapObject(wheel->Btn_spin_cash.get());
    eng.Step(2);
    ASSERT_EQ(Popup_MagicSpin::FSMState, Popup_MagicSpin::FSMStateType::Spin);
    // The server's answer: the balances after the spin, with coins and jewels won.
    wheel->PlaySpin_NetworkComplete(SpinAnswer(rid, before.coin + (row.r_type == "coin" ? amount : 0),
                                               before.jewel - 2 + (row.r_type == "jewel" ? amount : 0)));
    engine::GameObject* shown = nullptr;
    // The condition also stores the icon it finds, or null while nothing is shown yet.
    ASSERT_TRUE(eng.StepUntil([&] { return (shown = wheel->ShowPos->children().empty() ? nullptr : wheel->ShowPos->children().front()); }, 600));

    // The slot nearest the pointer, wherever the wheel has turned it.
    const engine::Vec3 pin = wheel->Main->FindChild("Pin")->position();
    engine::GameObject* under = nullptr;
    // Starts above any distance on the screen, so the first slot is always taken.
    float best = 1e9f;
    for (auto& slot : wheel->Rewards) {
      // World positions include the wheel's rotation, so this finds the prize a player would see
      // at the pointer and does not trust the index.
      const engine::Vec3 p = slot->position();
      const float d = std::hypot(p.x - pin.x, p.y - pin.y);
      if (d < best) best = d, under = slot.get();
    }
    const std::string want = std::string(row.r_type == "coin"    ? "Coin"
                                         : row.r_type == "life"  ? "Heart"
                                         : row.r_type == "jewel" ? "Jewel"
                                         : row.r_index == "5"    ? "Item_Hammer"
                                         : row.r_index == "6"    ? "Item_Wand"
                                                                 : "Item_Swap") +
                             " x" + *row.r_amount;
    EXPECT_EQ(look(under->children().empty() ? nullptr : under->children().front()), want) << "under the pointer";
    EXPECT_EQ(look(shown), want) << "shown when it stops";

    // Built from the prize row alone. Coins and jewels come with the answer's balances, while
    // lives and items are not in it and have to be added on arrival. For the jewel prize the
    // result is 100 - 2 + 2 = 100.
    Balances paid = before;
    paid.jewel -= 2;
    if (row.r_type == "coin") paid.coin += amount;
    if (row.r_type == "jewel") paid.jewel += amount;
    if (row.r_type == "life") paid.lives += amount;
    // The index test is enough for items, since the coin, life and jewel rows carry index "0".
    if (row.r_index == "5") paid.hammer += amount;
    if (row.r_index == "6") paid.wand += amount;
    if (row.r_index == "7") paid.swap += amount;
    EXPECT_EQ(Now(), paid);
    ASSERT_TRUE(eng.StepUntil([] { return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Idle; }, 300));
    wheel->ClosePopup();
  }
}

TEST_F(RewardsTest, ASpinCostsItsJewelsOrTheFreeSpinAndItsPrizeReachesThePlayersOwnCounts) {
  auto& user = UserDataManager::Instance();
  Popup_MagicSpin* wheel = rewards.wheel;
  WX_PreferenceManager::SetHeartCount(1);
  wheel->ShowPopup_Force();
  EXPECT_TRUE(wheel->Btn_spin_free->activeSelf());
  wheel->PlaySpin();
  // The free spin is used up as soon as the spin starts, before any answer.
  EXPECT_EQ(Tree().dailyspin, "0");
  EXPECT_TRUE(wheel->Btn_spin_freeGrey->activeSelf());
  EXPECT_FALSE(wheel->Btn_spin_free_BoxCollider->enabled());
  EXPECT_EQ(Popup_MagicSpin::FSMState, Popup_MagicSpin::FSMStateType::Spin);
  // A life prize of 2: two lives, saved with the answer's balances.
  wheel->PlaySpin_NetworkComplete(SpinAnswer(2, 1000, 10));
  // The 2 lives are added to the 1 left as the answer arrives, while the wheel is still turning.
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 3);
  ASSERT_TRUE(eng.StepUntil([] { return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Idle; }, 600));
  EXPECT_TRUE(wheel->Btn_spin_cash->activeSelf()) << "the paid button once the free spin is used";
  EXPECT_TRUE(wheel->Btn_Close_BoxCollider->enabled());

  // Paid: 2 jewels go before the answer; a wand prize goes to the player's wands.
  user.SetJewel(2);
  wheel->PlaySpin();
  // Exactly 2 jewels are enough for a paid spin.
  EXPECT_EQ(user.Jewel(), 0);
  wheel->PlaySpin_NetworkComplete(SpinAnswer(6, 1000, 0));
  // Index 6 pays one wand on top of the 3 the player starts with.
  EXPECT_EQ(user.InGameItemCount("6"), 4);
  ASSERT_TRUE(eng.StepUntil([] { return Popup_MagicSpin::FSMState == Popup_MagicSpin::FSMStateType::Idle; }, 600));
  // With 1 jewel: the jewel shop, nothing spent, still idle.
  user.SetJewel(1);
  wheel->PlaySpin();
  EXPECT_TRUE(economy.jewelShop->IsShown());
  EXPECT_EQ(user.Jewel(), 1);
  EXPECT_EQ(Popup_MagicSpin::FSMState, Popup_MagicSpin::FSMStateType::Idle);

  // Lives and wands must be found on disk as well, not just in memory.
  Relaunch();
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 3);
  EXPECT_EQ(UserDataManager::Instance().InGameItemCount("6"), 4);
}

TEST_F(RewardsTest, ASpinWithoutAnAnswerGivesBackWhatItTookAndSaysSo) {
  auto& user = UserDataManager::Instance();
  Popup_MagicSpin* wheel = rewards.wheel;
  Tree().dailyspin = "0";
  user.SetJewel(5);
  wheel->ShowPopup_Force();
  wheel->PlaySpin();
  // The price is taken on starting, 5 - 2 = 3, so a failure has to put it back.
  EXPECT_EQ(user.Jewel(), 3);
  wheel->NetworkFail();
  EXPECT_EQ(user.Jewel(), 5);
  EXPECT_EQ(Popup_MagicSpin::FSMState, Popup_MagicSpin::FSMStateType::Idle);
  EXPECT_TRUE(wheel->Btn_spin_cash->activeSelf());
  EXPECT_TRUE(wheel->Btn_spin_cash_BoxCollider->enabled());
  EXPECT_TRUE(wheel->Label_Notice->gameObject()->activeSelf());
  EXPECT_NE(wheel->Label_Notice->text().find("jewels are back"), std::string::npos);
  // Only once: a late second failure gives nothing more.
  wheel->NetworkFail();
  EXPECT_EQ(user.Jewel(), 5);
  // A free spin that got no answer is there to take again.
  Tree().dailyspin = "1";
  // Starting sets the free spin to "0" and the failure restores "1"; no jewels are returned,
  // because none were taken.
  wheel->PlaySpin();
  wheel->NetworkFail();
  EXPECT_EQ(Tree().dailyspin, "1");
  EXPECT_TRUE(wheel->Btn_spin_free->activeSelf());
}

// ---- the lucky draw -----------------------------------------------------------------------

TEST_F(RewardsTest, TheLuckyDrawRanksTheCardsAndRevealsTheTargetFirst) {
  // A card's rank is the number of cards worth no more than it. The value 50 gets 1, both 100s get
  // 3, 500 gets 4 and 1000 gets 5, so equal cards share a rank and 2 is left out.
  EXPECT_EQ(Popup_LuckyJubbet_A::Ranks({500, 100, 100, 50, 1000}), (Popup_LuckyJubbet_A::Five<int>{4, 3, 3, 1, 5}));
  Popup_LuckyJubbet_A* lucky = rewards.luckyDraw;
  // No price in the data: 0, and every paid pick passes.
  UserDataManager::Instance().SetJewel(0);
  lucky->ShowPopup_Lucky();
  EXPECT_EQ(lucky->Label_price[0]->text(), "0");
  EXPECT_TRUE(lucky->CheckCost());
  eng.RunSeconds(0.3f);

  QUENLOR_Daily_Card a;
  a.card_1 = "500";
  a.card_2 = "100";
  a.card_3 = "100";
  a.card_4 = "50";
  a.card_5 = "1000";
  // The target is card 3 although card 1 is tapped below: the answer decides which piece opens
  // first.
  a.target_card = "3";
  a.coin = "1100";
  a.jewel = "0";
  lucky->Click_Jubbet(1);
  // Locked from the tap until the draw is over, so that one draw cannot start another.
  EXPECT_FALSE(lucky->allowTouch);
  lucky->Protocol_Daily_Card_Complete(a);
  // Lists the bursts still alive, in the order they were added. Destroyed ones are passed over, as
  // they may still be among the children.
  auto bursts = [&] {
    std::vector<std::string> states;
    for (auto* c : lucky->LuckyJubbet->children())
      if (c->name() == "Effect_Jubbet_Explosion" && !c->IsDestroyed())
        states.push_back(c->GetComponent<engine::Animator>()->CurrentState());
    return states;
  };
  EXPECT_EQ(bursts(), std::vector<std::string>{"Orange"});
  // Cards count from 1 and the arrays from 0, so index 2 is card 3; Reward003 matches its rank of
  // 3.
  EXPECT_FALSE(lucky->Jubbet[2]->activeSelf());
  EXPECT_TRUE(lucky->mLuckyJubbet_Reward[2]->Reward003->activeSelf());
  EXPECT_TRUE(lucky->Jubbet[0]->activeSelf());
  // A tap while it is under way changes nothing.
  lucky->Click_Jubbet(2);
  EXPECT_TRUE(lucky->Jubbet[1]->activeSelf());
  eng.RunSeconds(1.0f);
  // A second later the first burst is gone and the four remaining cards have opened in the order
  // 1, 2, 4, 5.
  EXPECT_EQ(bursts(), (std::vector<std::string>{"Blue", "Green", "Red", "Purple"}));
  EXPECT_TRUE(lucky->mLuckyJubbet_Reward[4]->Reward005->activeSelf());
  EXPECT_EQ(lucky->Label_RewardValue[4]->text(), "1,000");
  // The balance comes from the answer and equals the starting 1000 plus the 100 of the target
  // card.
  EXPECT_EQ(UserDataManager::Instance().Coin(), 1100);
  // 2 s later the paid draw is set up again.
  eng.RunSeconds(2.1f);
  EXPECT_TRUE(lucky->allowTouch);
  EXPECT_TRUE(lucky->Jubbet[2]->activeSelf());
  EXPECT_FALSE(lucky->mLuckyJubbet_Reward[2]->TextLabel->activeSelf());
  Relaunch();
  EXPECT_EQ(UserDataManager::Instance().Coin(), 1100) << "the draw's coins were saved";
}

TEST_F(RewardsTest, ADrawWithoutAnAnswerLeavesTheJewelsAndUnlocksThePieces) {
  Popup_LuckyJubbet_A* lucky = rewards.luckyDraw;
  UserDataManager::Instance().SetJewel(7);
  lucky->ShowPopup_Lucky();
  lucky->Click_Jubbet(4);
  EXPECT_FALSE(lucky->allowTouch);
  // A failure must undo the lock taken by the tap, or no piece could be picked again.
  lucky->NetworkFail();
  EXPECT_EQ(UserDataManager::Instance().Jewel(), 7);
  EXPECT_TRUE(lucky->allowTouch);
  EXPECT_TRUE(lucky->Label_Notice->gameObject()->activeSelf());
  // The free draw closes when it is over and its queue goes on.
  int closed = 0;
  lucky->ClosePopup();
  // Set while the popup is closed, so that the next opening shows "Free" and hides the gem.
  lucky->SetLuckyJubbet_Free_AtGameStart();
  lucky->ShowPopup([&] { ++closed; });
  EXPECT_EQ(lucky->Label_price[0]->text(), "Free");
  EXPECT_FALSE(lucky->img_gem[0]->activeSelf());
  QUENLOR_Daily_Card a;
  // All five cards are equal, so the coins won are 100 whichever one is the target.
  a.card_1 = a.card_2 = a.card_3 = a.card_4 = a.card_5 = "100";
  a.target_card = "1";
  a.coin = "1100";
  a.jewel = "7";
  lucky->Click_Jubbet(1);
  lucky->Protocol_Daily_Card_Complete(a);
  // Covers the reveal of about a second and the 2 s pause after it. The free draw then closes
  // itself and calls its callback once, where the paid one is set up again.
  eng.RunSeconds(3.2f);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(lucky->IsShown());
}
