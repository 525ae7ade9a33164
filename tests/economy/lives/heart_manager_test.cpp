/*
 * Checks how lives refill over time, first in the pure step calculation and then in the running
 * component. The calculation tests pass times in directly, while the fixture tests set the game
 * clock, store a count and a refill time in the preferences, and let engine frames drive the
 * routine that writes both labels. Preferences, clock and sync state are reached through static
 * calls, so the fixture sets them up before each test. A restart is played by reopening the data
 * folder and switching the object off and on.
 */
#include <gtest/gtest.h>

#include "app/progress/SyncManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "economy/lives/HeartManager.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/LogCapture.h"
#include "platform/stores/TempDataDir.h"

namespace {

// Test times are seconds after the Unix epoch, so At(51'000) lies 1000 s after At(50'000).
WX_DateTime At(int seconds) { return WX_DateTime{WX_DateTime::kUnixEpochTicks + seconds * WX_DateTime::kTicksPerSecond}; }

TEST(HeartRefill, GainsWholePeriodsAndKeepsTheRemainder) {
  // With a period of 900 s, 2000 s hold two whole periods and 200 s over: the count goes from 2 to
  // 4, 900 - 200 = 700 s remain, and the new period began 200 s before now. At the cap the
  // remainder is dropped: 9000 s would give ten lives, but the count stops at 5 and the period
  // starts at now.
  struct Case {
    int elapsed, count, max;
    int wantCount, wantRest, wantFeedBack;  // wantFeedBack: seconds before now of the new period start
    bool full;
  } cases[] = {
      {2000, 2, 5, 4, 700, 200, false},  // two lives, 200 s carried over: 11:40 to go
      {899, 2, 5, 2, 1, -1, false},      // nothing yet
      {900, 2, 5, 3, 900, 0, false},     // one life, a fresh period
      {9000, 1, 5, 5, 900, 0, true},     // capped at the maximum
      {900, 4, 5, 5, 900, 0, true},
  };
  for (const auto& c : cases) {
    const WX_DateTime last = At(1000);
    const WX_DateTime now = At(1000 + c.elapsed);
    const auto r = HeartRefill::Step(now, last, c.count, c.max, 900);
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(r.count, c.wantCount);
    EXPECT_EQ(r.restTime, c.wantRest);
    EXPECT_EQ(r.full, c.full);
    // A negative wantFeedBack marks the row where no life was gained, so the stored refill time
    // must stay as it was.
    if (c.wantFeedBack < 0)
      EXPECT_EQ(r.lastFeed, last);
    else
      EXPECT_EQ(r.lastFeed.Ticks, now.Ticks - c.wantFeedBack * WX_DateTime::kTicksPerSecond);
  }
}

TEST(HeartRefill, ALastRefillAheadOfTheClockIsTakenAsNow) {
  // A clock once set ahead left the refill time 28 days in the future.
  const WX_DateTime now = At(10'000);
  const auto r = HeartRefill::Step(now, At(10'000 + 28 * 86'400), 3, 5, 900);
  EXPECT_TRUE(r.clockBehind);
  EXPECT_EQ(r.count, 3);
  EXPECT_EQ(r.gained, 0);
  EXPECT_EQ(r.lastFeed, now);
  EXPECT_EQ(r.restTime, 900);  // never more than one period
}

TEST(HeartRefill, TimeText) {
  struct Case {
    int rest;
    // Minutes are not carried into hours, so 6000 s reads "100:00"; both parts are padded to two
    // digits, as 545 = 9 * 60 + 5 shows.
    const char* text;
  } cases[] = {{899, "14:59"}, {545, "09:05"}, {1, "00:01"}, {600, "10:00"}, {599, "09:59"}, {6000, "100:00"}};
  for (const auto& c : cases) EXPECT_EQ(HeartRefill::TimeText(c.rest), c.text) << c.rest;
}

class HeartManagerTest : public ::testing::Test {
 protected:
  // The sync state is set to guest and the manager reset before the engine starts; the clock is
  // set last, so each test begins at 50'000 s.
  void SetUp() override {
    SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Guest;
    HeartManager::Reset();
    eng.Start();
    WX_DateTime::SetNowForTest(At(50'000));
  }
  void TearDown() override { WX_DateTime::Reset(); }

  HeartManager* Make() {
    // Wired while switched off, as a scene is built.
    auto* go = engine::GameObject::Create(HeartManager::ObjectName);
    go->SetActive(false);
    auto* hm = go->AddComponent<HeartManager>();
    hm->Label_HeartCount = engine::GameObject::Create("Count", go)->AddComponent<engine::TextMesh>("", 20);
    hm->FreeTimeTimer = engine::GameObject::Create("Time", go)->AddComponent<engine::TextMesh>("", 20);
    // Activation comes after both labels are assigned, so the component never runs without them.
    go->SetActive(true);
    return hm;
  }
  std::string TimeLabel(HeartManager* hm) { return hm->FreeTimeTimer->text(); }

  // Declared before the engine, so the folder exists first and is removed after the engine is
  // gone.
  TempDataDir dir;
  engine::test::HeadlessEngine eng;
};

TEST_F(HeartManagerTest, SpendingFromFullStartsTheClockAndTheRoutineRefillsAfterARestart) {
  auto* hm = Make();
  eng.Step(2);
  EXPECT_EQ(TimeLabel(hm), "Full");
  ASSERT_TRUE(hm->UseHeart());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 4);
  // The game clock moved on by the frames stepped.
  EXPECT_NEAR(WX_PreferenceManager::GetLastHeartTime().Ticks, At(50'000).Ticks, WX_DateTime::kTicksPerSecond);

  // A new launch 1000 s later, on the same data folder.
  dir.Reopen();
  // 1000 s cover one period of 900 s, which brings the count from 4 back to 5.
  WX_DateTime::SetNowForTest(At(51'000));
  hm->gameObject()->SetActive(false);
  hm->gameObject()->SetActive(true);
  eng.Step(2);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 5);
  EXPECT_EQ(hm->Label_HeartCount->text(), "5");
  eng.RunSeconds(0.4f);
  EXPECT_EQ(TimeLabel(hm), "Full");
}

TEST_F(HeartManagerTest, BoughtLivesAboveTheMaximumAreKeptAndNoLifeMeansNoStart) {
  auto* hm = Make();
  WX_PreferenceManager::SetHeartCount(0);
  EXPECT_FALSE(hm->UseHeart());
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 0);
  // The purchase adds 20 to 0 although the maximum is 5. After one use, a second of running must
  // leave 19 and not cut it down to 5.
  hm->AddHeart_20();
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 20);
  ASSERT_TRUE(hm->UseHeart());
  eng.RunSeconds(1);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 19);
  EXPECT_EQ(TimeLabel(hm), "Full");
}

TEST_F(HeartManagerTest, TheTimerLabelCountsDownWhileLivesAreMissing) {
  WX_PreferenceManager::SetHeartCount(2);
  // 2000 s ago gives two lives and 200 s of the next period, so 700 s, or 11:40, are left.
  WX_PreferenceManager::SetLastHeartTime(At(50'000 - 2000));
  auto* hm = Make();
  eng.Step(2);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 4);
  EXPECT_EQ(TimeLabel(hm), "11:40");
  WX_DateTime::SetNowForTest(At(50'001));
  eng.RunSeconds(0.35f);
  EXPECT_EQ(TimeLabel(hm), "11:39");
}

TEST_F(HeartManagerTest, ARefillTimeAheadOfTheClockIsLoggedOnceAndGivesOneLifeAPeriodLater) {
  WX_PreferenceManager::SetHeartCount(2);
  WX_PreferenceManager::SetLastHeartTime(At(50'000 + 28 * 86'400));
  // Capturing starts before the component exists, so a warning logged on activation is counted
  // too.
  engine::test::LogCapture log;
  auto* hm = Make();
  eng.RunSeconds(1);
  EXPECT_EQ(TimeLabel(hm), "15:00");
  EXPECT_EQ(WX_PreferenceManager::GetLastHeartTime(), At(50'000));
  int warnings = 0;
  // Adds the comparison as 0 or 1, which counts the matching lines.
  for (const auto& l : log.Lines()) warnings += l.find("ahead of the clock") != std::string::npos;
  EXPECT_EQ(warnings, 1);
  WX_DateTime::SetNowForTest(At(50'900));
  eng.RunSeconds(1);
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 3);
  EXPECT_EQ(TimeLabel(hm), "15:00");
}

// Unlimited lives change what the labels show, while the stored count stays 1. Switching off and
// on checks that the state is found again.
TEST_F(HeartManagerTest, OneDayOfUnlimitedLives) {
  WX_PreferenceManager::SetHeartCount(1);
  auto* hm = Make();
  hm->SetUnlimitedTime_1Day();
  EXPECT_EQ(hm->Label_HeartCount->text(), "X");
  EXPECT_EQ(TimeLabel(hm), "Unlimited");
  hm->gameObject()->SetActive(false);
  hm->gameObject()->SetActive(true);
  eng.Step(2);
  EXPECT_EQ(TimeLabel(hm), "Unlimited");
  EXPECT_EQ(WX_PreferenceManager::GetHeartCount(), 1);
}

}  // namespace
