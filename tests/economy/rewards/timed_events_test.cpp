// Timed events on the game clock: a window one second before, at and after
// each edge, whole dates compared; Thanksgiving's end from the server's
// seconds and what it does (faster lives, the map icon that goes with its
// end); the mobile-event popup shown once.
#include <gtest/gtest.h>

#include "app/EventWindow.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/WX_DateTime.h"
#include "app/prefs/WX_PreferenceManager.h"
#include "app/records/WOBBLIX.h"
#include "economy/lives/HeartManager.h"
#include "economy/popups/PopupKit.h"
#include "economy/rewards/TimedEvents.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"

namespace {

// FromParts gives an optional that is dereferenced unchecked, so the parts passed in must form a
// real calendar date.
WX_DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return *WX_DateTime::FromParts(y, mo, d, h, mi, s); }
// A negative count goes back in time, which is how the cases reach the second before an edge.
WX_DateTime Plus(WX_DateTime t, int seconds) { return {t.Ticks + seconds * WX_DateTime::kTicksPerSecond}; }

class TimedEventsTest : public ::testing::Test {
 protected:
  // The managers keep their state in statics, so each test clears them first. The Facebook state
  // is set after the reset because the event and the popup tested here are refused to a guest.
  TimedEventsTest() {
    Reset();
    SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
  }
  ~TimedEventsTest() override { Reset(); }
  static void Reset() {
    SyncManager::Reset();
    HeartManager::Reset();
    GamePlayDatasLink::Reset();
    WX_DateTime::Reset();
  }
  // Declared before the engine, so it is destroyed after it. Both members still exist while the
  // destructor's Reset runs.
  TempDataDir dir;
  engine::test::HeadlessEngine eng;
};

}  // namespace

TEST_F(TimedEventsTest, AWindowIsOpenOnlyStrictlyBetweenItsEdges) {
  const EventWindow w = EventWindow::FromTexts("2026-02-01 00:00:00", "2026-02-03 00:00:00");
  const WX_DateTime start = At(2026, 2, 1), end = At(2026, 2, 3);
  // Both edges are exclusive: for a window from 1 to 3 February, midnight on the 1st is still shut
  // and 00:00:01 is open, while 23:59:59 on the 2nd is open and midnight on the 3rd is shut.
  const std::pair<WX_DateTime, bool> cases[] = {
      {Plus(start, -1), false}, {start, false},          {Plus(start, 1), true},
      {Plus(end, -1), true},    {end, false},            {Plus(end, 1), false},
      // The same days of the month in another month or year are outside.
      {At(2026, 3, 2), false},  {At(2027, 2, 2), false}, {At(2026, 2, 2, 12), true},
  };
  for (const auto& [now, open] : cases) EXPECT_EQ(w.IsOpen(now), open) << now.ToIso();
  EXPECT_EQ(w.Remaining(Plus(end, -90)).count(), 90 * WX_DateTime::kTicksPerSecond);
  // A text that is no date keeps the window shut and leaves no time.
  for (const auto& bad : {EventWindow::FromTexts("soon", "2026-02-03"), EventWindow::FromTexts("2026-02-01", "")}) {
    // Noon-free midnight of the 2nd lies well inside the intended window, so only the unreadable
    // edge can keep it shut. One bad edge is enough, whichever side it is on.
    EXPECT_FALSE(bad.IsOpen(At(2026, 2, 2)));
    EXPECT_EQ(bad.Remaining(At(2026, 2, 2)).count(), 0);
  }
  // An end alone: open until it.
  EXPECT_TRUE(EventWindow::Until(end).IsOpen(Plus(end, -1)));
  EXPECT_FALSE(EventWindow::Until(end).IsOpen(end));
}

TEST_F(TimedEventsTest, ThanksgivingRunsFromTheServersSecondsUntilItsEndForASocialPlayer) {
  const WX_DateTime t = At(2026, 11, 26, 9);
  WX_DateTime::SetNowForTest(t);
  // The server sends a duration, not a date. At 09:00 the text "3600" becomes an end of 10:00, and
  // that end is what gets stored, as tick text.
  ThanksGivingEventManager::SetEventTime(std::string("3600"));
  EXPECT_EQ(engine::PlayerPrefs::GetString(ThanksGivingEventManager::TimeKey), Plus(t, 3600).ToTickText());
  // Text that is not a positive number must leave the stored end alone, so the expected value
  // remains the one from the first call.
  for (const char* bad : {"abc", "0", "-5", ""}) {
    ThanksGivingEventManager::SetEventTime(std::string(bad));
    EXPECT_EQ(engine::PlayerPrefs::GetString(ThanksGivingEventManager::TimeKey), Plus(t, 3600).ToTickText()) << bad;
  }
  // A missing value must not disturb the end either; the check at 3599 seconds would fail if it
  // did.
  ThanksGivingEventManager::SetEventTime(std::nullopt);
  WX_DateTime::SetNowForTest(Plus(t, 3599));
  EXPECT_TRUE(ThanksGivingEventManager::IsEventTime());
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Guest;
  EXPECT_FALSE(ThanksGivingEventManager::IsEventTime()) << "a guest has no event";
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Facebook;
  // The end itself no longer counts as event time, matching the exclusive edge of the window.
  WX_DateTime::SetNowForTest(Plus(t, 3600));
  EXPECT_FALSE(ThanksGivingEventManager::IsEventTime());
}

TEST_F(TimedEventsTest, WhileThanksgivingRunsLivesRefillFasterAndItsIconGoesWithItsEnd) {
  eng.Start();
  const WX_DateTime t = At(2026, 11, 26, 9);
  WX_DateTime::SetNowForTest(t);
  // The end is three seconds away, short enough for the engine to run past it.
  ThanksGivingEventManager::SetEventTime(std::string("3"));
  auto* root = engine::GameObject::Create("WorldMap");
  auto* hearts = PopupKit::Obj(root, HeartManager::ObjectName)->AddComponent<HeartManager>();
  EXPECT_EQ(HeartManager::FeedHeartTimeSec(), 300);
  hearts->gameObject()->SetActive(false);
  auto* manager = PopupKit::Obj(root, "ThanksGivingEventManager")->AddComponent<ThanksGivingEventManager>();
  auto* icon = PopupKit::Obj(root, "BT_Halloween");
  manager->BT_Halloween = icon;
  manager->Managed_Start();
  EXPECT_TRUE(icon->activeSelf());
  // The run times add up: 2.5 seconds is still short of the end at 3, and the further 1.5 brings
  // it to 4, one second past.
  eng.RunSeconds(2.5f);
  EXPECT_TRUE(icon->activeSelf());
  eng.RunSeconds(1.5f);
  EXPECT_FALSE(icon->activeSelf()) << "within a second of the end";
  hearts->gameObject()->SetActive(true);
  // The same call gave 300 seconds per life during the event, a third of this normal wait.
  EXPECT_EQ(HeartManager::FeedHeartTimeSec(), 900);
  // Once over, the icon is not there on the next start either.
  manager->Managed_Start();
  EXPECT_FALSE(icon->activeSelf());
}

TEST_F(TimedEventsTest, TheMobileEventPopupShowsOnceToASocialPlayer) {
  WOBBLIX tree;
  // The popup's condition reads this flag from the server's tree, so it is set before anything
  // asks.
  tree.mobile_event = "1";
  GamePlayDatasLink::SetTree(tree);
  eng.Start();
  PopupKit::Frame f = PopupKit::MakeFrame(engine::GameObject::Create("WorldMap"), "Popup_AttractMobileEvent", 0);
  auto* p = f.root->AddComponent<PopupAttractMobileEvent>();
  p->Switch = f.sw;
  p->Main = f.main;
  p->SetMapTouch(&NoMapLock::Instance());
  ASSERT_TRUE(PopupAttractMobileEvent::CheckConditionAfterLoading());
  int next = 0;
  // The callback stands for the rest of the popup queue; it must have run exactly once by the time
  // the popup is closed.
  p->ShowPopup([&] { ++next; });
  EXPECT_TRUE(p->IsOn());
  p->ClosePopup();
  EXPECT_EQ(next, 1);
  EXPECT_FALSE(PopupAttractMobileEvent::CheckConditionAfterLoading());
  // The condition already says no, but ShowPopup has to refuse by itself too: it neither opens nor
  // calls the callback, so the count stays at 1.
  p->ShowPopup([&] { ++next; });
  EXPECT_FALSE(p->IsOn()) << "declines, and the queue stops there";
  EXPECT_EQ(next, 1);
  // With the shown flag cleared, being a guest is the reason left for the refusal below.
  WX_PreferenceManager::SetAttractMobileEventShowFlag(false);
  SyncManager::CurrentGameState = SyncManager::DefCurrentGameState::Guest;
  EXPECT_FALSE(PopupAttractMobileEvent::CheckConditionAfterLoading());
}
