/*
 * Checks the preference layer that sits between the game and its stored values: which key each
 * value gets, what is read when nothing or something odd is stored, and how values are held in
 * range. The current game state selects between guest keys, keys that carry the player's Facebook
 * id, and no key at all. Tests often write or read the store directly beside the manager, so that
 * the exact key and raw value are checked and not just a round trip. Clock, mode, id and game tree
 * are static state, set up by the fixture and changed by single tests.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/progress/GamePlayDatasLink.h"
#include "app/StaticSet.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "platform/base/Log.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/TempDataDir.h"

using PM = WX_PreferenceManager;
using Mode = SyncManager::DefCurrentGameState;
using engine::PlayerPrefs;
using engine::SaveStore;

namespace {
// Gives each test its own data directory and fresh static state. The resets run before and after
// because statics outlive a test, and a leftover mode or pinned clock would change the keys and
// times that later tests see.
class PreferenceKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    SyncManager::Reset();
    StaticSet::Reset();
    GamePlayDatasLink::Reset();
    // This id appears inside the expected Facebook keys below.
    GamePlayDatasLink::SetMyFBIDForTest("77");
    WX_DateTime::Reset();
  }
  void TearDown() override {
    SyncManager::Reset();
    StaticSet::Reset();
    GamePlayDatasLink::Reset();
    WX_DateTime::Reset();
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the directory exists
  // during both.
  TempDataDir dir;
};
}  // namespace

TEST_F(PreferenceKeys, PlayModeKeysInEachMode) {
  // Stored values are found only by these exact texts, so a changed spelling would lose a player's
  // data. The parts are simply joined: id 77 and stage 12 give "7712". Where the id stands differs
  // from key to key, as in "4FreeTimeCheck_Facebook_77" against "77SetGetFreeKey4".
  struct Case {
    const char* name;
    std::function<std::optional<std::string>()> key;
    const char* guest;
    const char* facebook;
  } cases[] = {
      {"stars", [] { return PM::StarCountKey(12); }, "StarCountGuest_12", "StarCountFacebook_7712"},
      {"last clear", [] { return PM::LastClearStageNumKey(); }, "LastClearStageNumGuest", "LastClearStageNumFacebook77"},
      {"lives", [] { return PM::HeartCountKey(); }, "HeartManagerHeartCountGuest", "HeartManagerHeartCountFacebook77"},
      {"free time", [] { return PM::FreeTimeCheckKey(4); }, "FreeTimeCheck_Guest4", "4FreeTimeCheck_Facebook_77"},
      {"free keys", [] { return PM::GetFreeKeyKey(4); }, "GuestSetGetFreeKey4", "77SetGetFreeKey4"},
      {"heart time", [] { return PM::LastHeartTimeKey(); }, "LastHeartTimeGuest", "LastHeartTimeFacebook77"},
      {"free video", [] { return PM::AdFreeNextTimeKey(); }, "AdFreeNextTimeGuest", "AdFreeNextTimeFacebook77"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SyncManager::CurrentGameState = Mode::Guest;
    EXPECT_EQ(c.key(), c.guest);
    SyncManager::CurrentGameState = Mode::Facebook;
    EXPECT_EQ(c.key(), c.facebook);
    // With no mode chosen there is no key, and callers have to handle the empty optional.
    SyncManager::CurrentGameState = Mode::None;
    EXPECT_EQ(c.key(), std::nullopt);
  }
}

// Nothing has been stored here, so each getter shows its own fallback. The marks for "nothing"
// differ by entry: "-1", "None", "0" or an empty text, and callers compare against the one that
// belongs to their entry.
TEST_F(PreferenceKeys, FreshInstallDefaults) {
  EXPECT_TRUE(PM::GetIsEffectSound());
  EXPECT_TRUE(PM::GetIsMusicSound());
  EXPECT_TRUE(PM::GetIsNotification());
  EXPECT_TRUE(PM::GetNotification_Life());
  EXPECT_TRUE(PM::GetNotification_OpenStage());
  EXPECT_FALSE(PM::GetNewChapterPopupFlag());
  EXPECT_FALSE(PM::GetAttractMobileEventShowFlag());
  EXPECT_EQ(PM::GetStarCount(1), 0);
  EXPECT_EQ(PM::GetLastClearStageNum(), 0);
  EXPECT_EQ(PM::GetLastMaxChapter(), 85);
  EXPECT_EQ(PM::GetMaxHeartCount(), 5);
  EXPECT_EQ(PM::GetHeartCount(), 5);
  EXPECT_FALSE(PM::GetBoostUnlockGuest("12"));
  EXPECT_EQ(PM::GetFacebookName("u1"), "-1");
  EXPECT_EQ(PM::GetCheckKeyBoxLock(), "-1");
  EXPECT_EQ(PM::GetSupportMagicJubbet("AI_01"), "None");
  EXPECT_EQ(PM::GetFreeTimeCheck(3), "0");
  EXPECT_EQ(PM::GetGetFreeKey(3), 0);
  EXPECT_EQ(PM::GetUnlimitedHeartTime(), "");
  EXPECT_EQ(PM::GetUpdatePopUpTimer(), "");
  EXPECT_EQ(PM::GetIsViewDailyReward(), 0);
  EXPECT_EQ(PM::GetItem_2_OnOff(), 0);
  EXPECT_EQ(PM::GetLastWordMapPosition_Guest(), 0.0f);
  EXPECT_FALSE(PM::CheckSendHeart("u1"));
}

TEST_F(PreferenceKeys, SwitchesReadTrueOnlyForOneAndMirrorIntoStaticSet) {
  // Only 1 means on, so 2 reads as off. The static flag starts as true to show that the getter
  // overwrites it with what it read.
  PlayerPrefs::SetInt("IsMusicSound", 2);
  StaticSet::IS_MUSIC_SOUND = true;
  EXPECT_FALSE(PM::GetIsMusicSound());
  EXPECT_FALSE(StaticSet::IS_MUSIC_SOUND);

  PM::SetIsEffectSound(false);
  EXPECT_FALSE(StaticSet::IS_EFFECT_SOUND);
  // The fallback of -1 tells a stored 0 from a missing entry.
  EXPECT_EQ(PlayerPrefs::GetInt("IsEffectSound", -1), 0);
  PM::SetIsNotification(true);
  EXPECT_EQ(PlayerPrefs::GetInt("IsNotification", -1), 1);
}

TEST_F(PreferenceKeys, ValuesLandUnderTheirModeKey) {
  SyncManager::CurrentGameState = Mode::Facebook;
  PM::SetStarCount(12, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("StarCountFacebook_7712", -1), 3);
  PM::SetFreeTimeCheck(4, "123");
  EXPECT_EQ(PlayerPrefs::GetString("4FreeTimeCheck_Facebook_77"), "123");
  PM::SetGetFreeKey(4, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("77SetGetFreeKey4", -1), 1);

  SyncManager::CurrentGameState = Mode::Guest;
  EXPECT_EQ(PM::GetStarCount(12), 0);  // the guest's own stars
  PM::SetStarCount(12, 2);
  EXPECT_EQ(PlayerPrefs::GetInt("StarCountGuest_12", -1), 2);

  // Without a mode, writes are dropped and do not fall back to the guest's keys. Reads then give 0
  // for numbers and nullopt for text, even for stage 12, which has stars in both other modes.
  SyncManager::CurrentGameState = Mode::None;
  PM::SetStarCount(13, 3);
  PM::SetFreeTimeCheck(5, "9");
  PM::SetHeartCount(1);
  EXPECT_FALSE(PlayerPrefs::HasKey("StarCountGuest_13"));
  EXPECT_FALSE(PlayerPrefs::HasKey("FreeTimeCheck_Guest5"));
  EXPECT_EQ(PM::GetStarCount(12), 0);
  EXPECT_EQ(PM::GetFreeTimeCheck(5), std::nullopt);
  // This is 0 and not the 5 of a fresh install: the full default applies only when a mode gives a
  // key.
  EXPECT_EQ(PM::GetHeartCount(), 0);
}

TEST_F(PreferenceKeys, SealedEntriesReadBackUnderTheBareKey) {
  PM::SetHeartCount(2);
  EXPECT_EQ(PM::GetHeartCount(), 2);  // lives really are spent
  // A stored 0 must stay 0 and not be taken for a missing entry, which would refill the lives to
  // 5.
  PM::SetHeartCount(0);
  EXPECT_EQ(PM::GetHeartCount(), 0);
  // The entry is found without the "?encrypt=true" suffix that a direct save adds to its path, so
  // the option is not part of the key.
  EXPECT_TRUE(SaveStore::KeyExists("HeartManagerHeartCountGuest"));

  PM::SetMaxHeartCount(8);
  EXPECT_EQ(PM::GetMaxHeartCount(), 8);
  PM::SetBoostUnlockGuest("12");
  EXPECT_TRUE(PM::GetBoostUnlockGuest("12"));
  // "1" is the beginning of "12", so this shows that ids are matched whole.
  EXPECT_FALSE(PM::GetBoostUnlockGuest("1"));

  // The same values must come back after the store is reopened, so they cannot live in memory
  // alone.
  dir.Reopen();
  EXPECT_EQ(PM::GetHeartCount(), 0);
  EXPECT_EQ(PM::GetMaxHeartCount(), 8);
  EXPECT_TRUE(PM::GetBoostUnlockGuest("12"));
}

TEST_F(PreferenceKeys, SendHeartHoldsForExactlyOneDay) {
  const WX_DateTime sent = *WX_DateTime::FromParts(2024, 2, 28, 23, 59, 59);
  WX_DateTime::SetNowForTest(sent);
  PM::SetSendHeart("u1");
  EXPECT_EQ(PlayerPrefs::GetString("CheckSendHeart_u1"), sent.ToTickText());

  // The limit is inclusive: exactly kTicksPerDay after sending still counts as held, and one tick
  // more releases it.
  struct Case {
    std::int64_t later;
    bool held;
  } cases[] = {{0, true}, {WX_DateTime::kTicksPerDay, true}, {WX_DateTime::kTicksPerDay + 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.later);
    WX_DateTime::SetNowForTest(WX_DateTime{sent.Ticks + c.later});
    EXPECT_EQ(PM::CheckSendHeart("u1"), c.held);
  }
  // Text that is not a tick count reads as never sent.
  PlayerPrefs::SetString("CheckSendHeart_u2", "yesterday");
  EXPECT_FALSE(PM::CheckSendHeart("u2"));
}

TEST_F(PreferenceKeys, LastHeartTimeDefaultsToNow) {
  const WX_DateTime now = *WX_DateTime::FromParts(2025, 1, 1);
  // With the clock pinned, "now" can be compared for equality.
  WX_DateTime::SetNowForTest(now);
  EXPECT_EQ(PM::GetLastHeartTime(), now);
  const WX_DateTime earlier = *WX_DateTime::FromParts(2024, 12, 31, 23, 0, 0);
  PM::SetLastHeartTime(earlier);
  EXPECT_EQ(PlayerPrefs::GetString("LastHeartTimeGuest"), earlier.ToTickText());
  EXPECT_EQ(PM::GetLastHeartTime(), earlier);
  // Missing entry, unreadable text and no mode all end in the current time.
  PlayerPrefs::SetString("LastHeartTimeGuest", "not ticks");
  EXPECT_EQ(PM::GetLastHeartTime(), now);
  SyncManager::CurrentGameState = Mode::None;
  EXPECT_EQ(PM::GetLastHeartTime(), now);
}

TEST_F(PreferenceKeys, StarSumsByChapterAndTotal) {
  for (int stage = 20; stage <= 31; ++stage) PM::SetStarCount(stage, 1);
  // Chapter 3 now holds nine stages with 1 star and one with 3, so 9 + 3 = 12.
  PM::SetStarCount(25, 3);
  EXPECT_EQ(PM::GetChapterStarCount(3), 12);  // stages 21..30
  EXPECT_EQ(PM::GetChapterStarCount(1), 0);

  WOBBLIX tree;
  tree.GAMEOPTION.emplace();
  tree.GAMEOPTION->OPTIONs.emplace();
  // A top level of 30 makes three chapters of ten stages. Stage 20 gives chapter 2 its single star
  // and chapter 3 adds 12.
  tree.GAMEOPTION->OPTIONs->push_back(WX_OPTION{"MOBILE_MAX_LEVEL", "30"});
  GamePlayDatasLink::SetTree(tree);
  EXPECT_EQ(PM::GetUserTotalStarCount(), 1 + 12);  // stage 31 lies past the last chapter
}

TEST_F(PreferenceKeys, StoredCountsOutOfRangeReadAsTheNearerEnd) {
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Guest;
  // Ten such values would overflow an int if they were summed raw. Each is first held to 3, so the
  // chapter gives 10 x 3 = 30.
  for (int s = 1; s <= 10; ++s) engine::PlayerPrefs::SetInt("StarCountGuest_" + std::to_string(s), 2147483647);
  engine::PlayerPrefs::SetInt("StarCountGuest_11", -5);
  engine::PlayerPrefs::SetInt("GuestSetGetFreeKey1", 2147483647);
  // Saved past the manager, so that only the getter can bring the value into range.
  engine::SaveStore::Save("HeartManagerHeartCountGuest?encrypt=true", 2147483647);
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(3), 3);
  EXPECT_EQ(WX_PreferenceManager::GetStarCount(11), 0);
  EXPECT_EQ(WX_PreferenceManager::GetChapterStarCount(1), 30);  // no overflowing sum
  EXPECT_EQ(WX_PreferenceManager::GetGetFreeKey(1), 3);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 9999);
}

TEST_F(PreferenceKeys, WarningsAboutAStoredValueMaskThePlayersIdInItsKey) {
  SyncManager::CurrentGameState = Mode::Facebook;
  GamePlayDatasLink::SetMyFBIDForTest("1234567");
  engine::Log::ResetOnce();
  engine::test::LogCapture log;
  // Id 1234567 and stage 12 run together in the key. The mask has to cut out the id alone and
  // leave "***12", so that the log still names the stage.
  PlayerPrefs::SetInt("StarCountFacebook_123456712", 9);
  EXPECT_EQ(PM::GetStarCount(12), 3);
  PlayerPrefs::SetString("LastHeartTimeFacebook1234567", "not ticks");
  PM::GetLastHeartTime();
  PlayerPrefs::SetInt("LastClearStageNumFacebook1234567", -4);
  EXPECT_EQ(PM::GetLastClearStageNum(), 0);
  // One line for each of the three bad values, so the repaired reads stay visible in the log.
  ASSERT_EQ(log.Lines().size(), 3u);
  EXPECT_TRUE(log.Contains("preference StarCountFacebook_***12 holds 9"));
  EXPECT_TRUE(log.Contains("GetLastHeartTime: LastHeartTimeFacebook*** is not a tick count"));
  EXPECT_TRUE(log.Contains("preference LastClearStageNumFacebook*** holds -4"));
  for (const auto& line : log.Lines()) EXPECT_EQ(line.find("1234567"), std::string::npos) << line;
  EXPECT_EQ(PM::StarCountKey(12), "StarCountFacebook_123456712") << "the key itself is as stored";
}
