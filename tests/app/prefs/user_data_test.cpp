/*
 * Covers the player's balances, levels and booster counts from JSON text through the manager to
 * the preference store and back. The manager is a single static instance: Reset drops it from
 * memory, and the next RuntimeInit or Instance reads the stored row again, which is how the tests
 * play a new launch. Damaged rows are a main concern: the unreadable text is kept under another
 * key, and values come back from a second copy or are worked out from other rows. Numbers that are
 * merely too large are held in range and do not count as damage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/prefs/UserDataManager.h"
#include "platform/base/Numbers.h"
#include "platform/core/LogCapture.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"

using engine::PlayerPrefs;

namespace {
// Resets the manager, the game tree and the message broker on both sides of each test, since all
// three are static and would carry balances, stages or subscribers into the next one.
class Balances : public ::testing::Test {
 protected:
  void SetUp() override {
    UserDataManager::Reset();
    GamePlayDatasLink::Reset();
    engine::MessageBroker::Reset();
  }
  void TearDown() override {
    UserDataManager::Reset();
    GamePlayDatasLink::Reset();
    engine::MessageBroker::Reset();
  }
  TempDataDir dir;
};

void ExpectDefaults(const UserData& d) {
  EXPECT_EQ(d.Coin, 1000);
  EXPECT_EQ(d.Jewel, 10);
  EXPECT_EQ(d.GameLevel, 1);
  EXPECT_EQ(d.MaxGameLevel, 1);
  EXPECT_EQ(d.DictItemCount, (UserData{}.DictItemCount));
  EXPECT_EQ(d.Attend, WX_DateTime::MinValue());
}
}  // namespace

TEST_F(Balances, JsonFormAndMergeOverDefaults) {
  // Compared as plain text, so member order and spacing count as well as the values.
  EXPECT_EQ(UserData{}.ToJson(),
            R"({"Coin":1000,"Jewel":10,"GameLevel":1,"MaxGameLevel":1,)"
            R"("DictItemCount":{"Hammer":3,"Wand":3,"Swap":3},"Attend":"0001-01-01T00:00:00"})");
  // Missing members take their defaults and do not make the record incomplete; only members that
  // cannot be read do.
  auto empty = UserData::FromJson("{}");
  EXPECT_TRUE(empty.complete);
  ExpectDefaults(empty.data);

  // The item counts merge one by one: Wand is stored as 0 and stays 0, while Hammer and Swap keep
  // their default of 3.
  auto some = UserData::FromJson(R"({"Coin":-5,"GameLevel":7,"DictItemCount":{"Wand":0},"Attend":"2024-03-01T10:00:00"})");
  EXPECT_TRUE(some.complete);
  EXPECT_EQ(some.data.Coin, -5);
  EXPECT_EQ(some.data.Jewel, 10);
  EXPECT_EQ(some.data.GameLevel, 7);
  EXPECT_EQ(some.data.DictItemCount.at(eIngameItem::Wand), 0);
  EXPECT_EQ(some.data.DictItemCount.at(eIngameItem::Hammer), 3);
  EXPECT_EQ(some.data.DictItemCount.at(eIngameItem::Swap), 3);
  EXPECT_EQ(some.data.Attend, WX_DateTime::FromParts(2024, 3, 1, 10));

  UserData d;
  d.Coin = 42;
  d.MaxGameLevel = 9;
  d.DictItemCount[eIngameItem::Swap] = 11;
  // The final 1 is a single tick, which shows that the text form loses no part of a second.
  d.Attend = *WX_DateTime::FromParts(2025, 12, 31, 23, 59, 59, 1);
  auto back = UserData::FromJson(d.ToJson());
  EXPECT_TRUE(back.complete);
  EXPECT_EQ(back.data.ToJson(), d.ToJson());
}

TEST_F(Balances, UnreadableTextKeepsTheManagerAndTheText) {
  // Members are read one at a time, so a bad one costs only itself: Coin stays 77 beside a broken
  // item count or date. A fraction such as 1.5 is refused and not cut to 1.
  struct Case {
    const char* text;
    int coin;  // what survives of the readable members
  } cases[] = {
      {"not json", 1000},
      {"[1,2]", 1000},
      {R"({"Coin":"lots","Jewel":4})", 1000},
      {R"({"Coin":77,"DictItemCount":{"Hammer":"x"}})", 77},
      {R"({"Coin":77,"Attend":"someday"})", 77},
      {R"({"Coin":1.5})", 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Clears the text kept for the previous row, so that each row is a first bad start and uses
    // the plain key.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("userdata", c.text);
    UserDataManager::Reset();
    UserDataManager::RuntimeInit();
    EXPECT_EQ(UserDataManager::Instance().Coin(), c.coin);
    EXPECT_EQ(PlayerPrefs::GetString(UserDataManager::UnreadableKey), c.text);
  }
  // A second bad start does not overwrite the first kept text.
  PlayerPrefs::SetString("userdata", "second");
  UserDataManager::RuntimeInit();
  EXPECT_EQ(PlayerPrefs::GetString(std::string(UserDataManager::UnreadableKey) + "_2"), "second");
  EXPECT_NE(PlayerPrefs::GetString(UserDataManager::UnreadableKey), "second");
}

TEST_F(Balances, FreshStartSaveAndReload) {
  auto& m = UserDataManager::Instance();
  ExpectDefaults(m.Data());
  // Creating the manager writes nothing; the row appears only with a save.
  EXPECT_FALSE(PlayerPrefs::HasKey("userdata"));
  m.SetCoin(5);
  m.SetGameLevel(5);
  m.SetGameLevel(3);
  // The highest level follows the level up to 5 and stays there when the level drops to 3.
  EXPECT_EQ(m.MaxGameLevel(), 5);
  m.Save();
  dir.Reopen();
  UserDataManager::Reset();
  auto& again = UserDataManager::Instance();
  EXPECT_EQ(again.Coin(), 5);
  EXPECT_EQ(again.GameLevel(), 3);
  EXPECT_EQ(again.MaxGameLevel(), 5);
  EXPECT_FALSE(PlayerPrefs::HasKey(UserDataManager::UnreadableKey));
}

TEST_F(Balances, CoinAndJewelWritesPublishEvenWhenUnchanged) {
  int seen = 0;
  auto sub = engine::MessageBroker::Receive<UserDataManager::MsgBalanceChanged>([&](const auto&) { ++seen; });
  auto& m = UserDataManager::Instance();
  m.SetCoin(m.Coin());
  m.SetJewel(-3);  // not checked here: spending checks are the callers'
  // One message for each write to coins or jewels, even when the value is the same. Level and item
  // changes below do not send it.
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(m.Jewel(), -3);
  m.SetGameLevel(4);
  m.IncInGameItemCount(eIngameItem::Hammer, 1);
  EXPECT_EQ(seen, 2);
}

TEST_F(Balances, BoosterCounts) {
  auto& m = UserDataManager::Instance();
  // Ids "5", "6" and "7" stand for the three boosters, each starting at 3: 3 - 5 stops at 0, 3 + 2
  // = 5, 3 + 0 = 3. Other ids give 0 and change nothing; "05" is among them because ids are
  // compared as text and not as numbers.
  struct Case {
    const char* id;
    int delta;
    int result;
  } cases[] = {
      {"5", -5, 0}, {"6", 2, 5}, {"7", 0, 3}, {"14", 1, 0}, {"", 1, 0}, {"05", 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(m.IncInGameItemCount(c.id, c.delta), c.result);
    EXPECT_EQ(m.InGameItemCount(c.id), c.result);
  }
  EXPECT_EQ(m.InGameItemCount(eIngameItem::Hammer), 0);
  // 3 + 2147483647 does not fit an int, so the sum must be limited before it can wrap.
  EXPECT_EQ(m.IncInGameItemCount(eIngameItem::Swap, 2147483647), UserData::kMaxBalance);
  m.IncInGameItemCount(eIngameItem::Wand, -1);
  ItemManager::AddItemCount("6", 2);
  // 5 from the table, less 1, plus 2 makes 6, so ItemManager writes to the same counts.
  EXPECT_EQ(m.InGameItemCount(eIngameItem::Wand), 6);
  ItemManager::AddItemCount("14", 2);
  // Still three entries: an unknown id must not add one.
  EXPECT_EQ(m.Data().DictItemCount.size(), 3u);
}

TEST_F(Balances, TheLastStageIsPlayable) {
  WOBBLIX tree;
  tree.GAMEINFO.emplace();
  // Three empty games are enough, as only their number matters here.
  tree.GAMEINFO->GAMEs.emplace(3);
  GamePlayDatasLink::SetTree(tree);
  auto& m = UserDataManager::Instance();
  m.SetGameLevel(3);
  struct Case {
    int level;
    bool ok;
  } cases[] = {{1, true}, {3, true}, {4, false}};
  for (const auto& c : cases) EXPECT_EQ(m.PossiblePlayLevel(c.level), c.ok) << c.level;
  m.SetGameLevel(2);
  EXPECT_TRUE(m.PossiblePlayLevel(3));  // reached before
  // Without a tree no stage exists, so even level 1 is refused.
  GamePlayDatasLink::SetTree(std::nullopt);
  EXPECT_FALSE(m.PossiblePlayLevel(1));
}

TEST_F(Balances, HugeStoredNumbersAreHeldInRangeAndAdditionsSaturate) {
  engine::test::LogCapture log;
  // Each number tests another width: 18446744073709551615 is the largest unsigned 64-bit value,
  // and 4294967296 is 2 to the power 32, which would become 0 if cut to 32 bits.
  PlayerPrefs::SetString("userdata", R"({"Coin":2147483647,"Jewel":-99999999999,"GameLevel":2147483647,)"
                                     R"("MaxGameLevel":18446744073709551615,"DictItemCount":{"Hammer":4294967296}})");
  UserDataManager::RuntimeInit();
  auto& m = UserDataManager::Instance();
  EXPECT_EQ(m.Coin(), UserData::kMaxBalance);
  EXPECT_EQ(m.Jewel(), -UserData::kMaxBalance);
  EXPECT_EQ(m.GameLevel(), UserData::kMaxLevel);
  EXPECT_EQ(m.MaxGameLevel(), UserData::kMaxLevel);
  EXPECT_EQ(m.InGameItemCount(eIngameItem::Hammer), UserData::kMaxBalance);
  EXPECT_FALSE(PlayerPrefs::HasKey(UserDataManager::UnreadableKey));  // held, not lost
  EXPECT_TRUE(log.Contains("stored Coin of 2147483647 is out of range; read as 999999999"));

  // The next win's reward and the next stage stay where the game can hold them.
  m.SetCoin(engine::SatAdd(m.Coin(), 20));
  EXPECT_EQ(m.Coin(), UserData::kMaxBalance);
  // Two limits work in turn: SatAdd stops at INT_MAX, then the setter brings that down to
  // kMaxBalance.
  m.SetCoin(engine::SatAdd(2147483647, 20));
  EXPECT_EQ(m.Coin(), UserData::kMaxBalance);
  m.SetGameLevel(engine::SatAdd(m.GameLevel(), 1));
  EXPECT_EQ(m.GameLevel(), UserData::kMaxLevel);
  EXPECT_EQ(m.IncInGameItemCount(eIngameItem::Hammer, 5), UserData::kMaxBalance);
  // The smallest int is written as a difference because 2147483648 is not an int literal.
  EXPECT_EQ(engine::SatAdd(-2147483647, -20), -2147483647 - 1);
}

TEST_F(Balances, ADamagedRecordComesBackFromItsCopyOrFromWhatTheOtherRowsSay) {
  // A guest at stage 56 with 4321 coins and 77 jewels, as the last save left them.
  auto player = [] {
    PlayerPrefs::DeleteAll();
    auto& m = UserDataManager::Instance();
    m.SetCoin(4321);
    m.SetJewel(77);
    m.SetGameLevel(56);
    ASSERT_TRUE(m.Save());
    // 1 + s % 3 runs through 1 to 3, so every stage up to 55 has at least one star.
    for (int s = 1; s <= 55; ++s) PlayerPrefs::SetInt("StarCountGuest_" + std::to_string(s), 1 + s % 3);
    PlayerPrefs::SetInt("LastClearStageNumGuest", 56);
    PlayerPrefs::SetString("GuestTreeChanges", R"(<QUENLOR level_zone="6"/>)");
    // Drops only the instance in memory; the stored rows stay for the case to damage.
    UserDataManager::Reset();
  };
  const std::string cut = [] {
    UserData d;
    d.Coin = 4321;
    const std::string full = d.ToJson();
    // Half of a JSON object lacks its closing brace and can never parse.
    return full.substr(0, full.size() / 2);
  }();
  constexpr const char* restored = "Your saved coins and jewels were damaged and have been restored from their copy.";
  constexpr const char* reset = "Your saved coins and jewels were damaged and have been reset.";
  constexpr const char* levelBack = "\nYour level was recovered from your stages.";
  // The cases remove one source after another. The copy restores everything. Without it coins and
  // jewels fall back to 1000 and 10, and the level comes from the last recorded stage (56), else
  // from the stars (55), else from the zone reached: zone 6 starts at 5 x 10 + 1 = 51. With no
  // rows at all the player is new, and nothing is told.
  struct Case {
    const char* name;
    std::function<void()> damage;
    int coin, level;
    std::string told;
  } cases[] = {
      {"cut in half", [&] { PlayerPrefs::SetString("userdata", cut); }, 4321, 56, restored},
      {"lost with its page", [] { PlayerPrefs::DeleteKey("userdata"); }, 4321, 56, restored},
      {"cut, and its copy garbage",
       [&] {
         PlayerPrefs::SetString("userdata", cut);
         PlayerPrefs::SetString(UserDataManager::LastGoodKey, "\x01\x02garbage");
       },
       1000, 56, std::string(reset) + levelBack},
      {"both lost, and the level last recorded",
       [] {
         PlayerPrefs::DeleteKey("userdata");
         PlayerPrefs::DeleteKey(UserDataManager::LastGoodKey);
         PlayerPrefs::DeleteKey("LastClearStageNumGuest");
       },
       1000, 55, std::string(reset) + levelBack},  // the stars: one stage lower
      {"only the chapter reached is left",
       [&] {
         PlayerPrefs::SetString("userdata", "garbage");
         PlayerPrefs::DeleteKey(UserDataManager::LastGoodKey);
         PlayerPrefs::DeleteKey("LastClearStageNumGuest");
         for (int s = 1; s <= 55; ++s) PlayerPrefs::DeleteKey("StarCountGuest_" + std::to_string(s));
       },
       1000, 51, std::string(reset) + levelBack},
      {"a new player", [] { PlayerPrefs::DeleteAll(); }, 1000, 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player();
    c.damage();
    UserDataManager::RuntimeInit();
    auto& m = UserDataManager::Instance();
    EXPECT_EQ(m.Coin(), c.coin);
    // Jewels share the fate of the coins, so 4321 coins mean that the copy was used.
    EXPECT_EQ(m.Jewel(), c.coin == 4321 ? 77 : 10);
    EXPECT_EQ(m.GameLevel(), c.level);
    EXPECT_EQ(UserDataManager::TakeNotice(), c.told);
    // Taking the notice clears it, so the player is not told twice.
    EXPECT_EQ(UserDataManager::TakeNotice(), "") << "told once";
    // Mended at once: the next launch reads the same player, and says nothing.
    dir.Reopen();
    UserDataManager::Reset();
    EXPECT_EQ(UserDataManager::Instance().Coin(), c.coin);
    EXPECT_EQ(UserDataManager::Instance().GameLevel(), c.level);
    EXPECT_EQ(UserDataManager::TakeNotice(), "");
    UserDataManager::Reset();
  }
}
