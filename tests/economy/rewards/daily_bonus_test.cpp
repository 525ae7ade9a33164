// The list lobby's daily bonus: when it is due over the dates of the game
// clock, and the popup's collect, video and close with what they grant,
// record and save.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/prefs/UserData.h"
#include "app/prefs/UserDataManager.h"
#include "app/prefs/WX_DateTime.h"
#include "clearing/boosts/WX_LobbyBoostHost.h"
#include "economy/lobby/LobbyButtons.h"
#include "economy/lobby/Popup_NewDailyBonus.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/TempDataDir.h"

namespace {

// The result of FromParts is dereferenced unchecked, so pass real dates. The hour is noon unless
// given.
WX_DateTime At(int y, int m, int d, int h = 12) { return *WX_DateTime::FromParts(y, m, d, h); }

// The bonus is due when the whole date of now is later than the date last taken. Comparing the day
// of the month alone would fail the rows a month and a year later, and testing for mere difference
// would fail the rows with the clock set back.
TEST(DailyBonusRules, DueOnceADayOfTheGameClockWhateverTheClockDoes) {
  struct Row {
    const char* what;
    WX_DateTime attend, now;
    bool due;
  };
  const std::vector<Row> rows = {
      {"never taken", WX_DateTime::MinValue(), At(2026, 1, 5), true},
      {"same day, later", At(2026, 1, 5, 0), At(2026, 1, 5, 23), false},
      {"next day, a minute past midnight", At(2026, 1, 5, 23), At(2026, 1, 6, 0), true},
      {"31 January, then 1 February", At(2026, 1, 31), At(2026, 2, 1), true},
      {"a month later on the same day", At(2026, 1, 5), At(2026, 2, 5), true},
      {"a year later on the same day", At(2026, 1, 5), At(2027, 1, 5), true},
      {"clock set back a day", At(2026, 1, 6), At(2026, 1, 5), false},
      {"clock set back a month, same day of the month", At(2026, 2, 5), At(2026, 1, 5), false},
  };
  for (const Row& r : rows) EXPECT_EQ(DailyBonusRules::IsDue(r.attend, r.now), r.due) << r.what;
}

// A video that is watched to the end, or never finished.
struct ScriptedVideo : WX_RewardVideo {
  // With watched off, the request is counted but the reward callback is never called, as when a
  // player leaves the video early.
  bool enabled = true, watched = true;
  int asked = 0;
  bool EnableAds() const override { return enabled; }
  void ShowRewardAd(std::function<void()> onReward) override {
    ++asked;
    if (watched) onReward();
  }
};

class DailyBonusPopup : public ::testing::Test {
 protected:
  // Shared data, the list of open popups and the clock are set before the popup is built. The
  // popup is handed the scripted video, so a test can change its answers later.
  DailyBonusPopup() {
    UserDataManager::Reset();
    BtnEscape::Reset();
    WX_DateTime::SetNowForTest(At(2026, 3, 9, 10));
    eng.Start();
    popup = Popup_NewDailyBonus::Build(nullptr, -30, video);
  }
  ~DailyBonusPopup() override {
    WX_DateTime::Reset();
    BtnEscape::Reset();
    UserDataManager::Reset();
  }
  void Open() {
    BtnPopupTarget::PopupTarget(popup->gameObject());
    // Lets the slide-in finish before a test presses anything.
    eng.RunSeconds(0.3f);
  }
  int Coins() const { return UserDataManager::Instance().Coin(); }
  // The balances as a new launch reads them.
  static UserData Saved() {
    // Parses the stored text instead of asking the live object, so a balance that was changed but
    // not saved shows up as a failure.
    return UserData::FromJson(engine::PlayerPrefs::GetString(UserDataManager::Key, "")).data;
  }
  // This is more than a query: it runs 0.3 s first, so that a closing popup has time to switch
  // itself off.
  bool IsOpen() {
    eng.RunSeconds(0.3f);
    return popup->gameObject()->activeSelf();
  }

  TempDataDir dir;
  engine::test::HeadlessEngine eng;
  ScriptedVideo video;
  Popup_NewDailyBonus* popup = nullptr;
};

TEST_F(DailyBonusPopup, CollectGrantsTheBonusOnceRecordsTheDayAndSaves) {
  Open();
  EXPECT_EQ(popup->textQty[0]->text(), "x 2000");
  const int before = Coins();
  // OnClickClose is the collect action and pays 2000 coins; the plain Close used further down pays
  // nothing.
  popup->OnClickClose();
  popup->OnClickClose();  // a second tap while it slides out
  EXPECT_EQ(Coins(), before + 2000);
  EXPECT_EQ(Saved().Coin, before + 2000);
  // Exact equality works because no frame has run since the collect.
  EXPECT_EQ(Saved().Attend, WX_DateTime::UtcNow());
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(DailyBonusRules::IsDueNow());
}

TEST_F(DailyBonusPopup, TheVideoDoublesTheBonusOnlyOnceWatched) {
  Open();
  EXPECT_TRUE(popup->goEnableAds->activeSelf());
  EXPECT_FALSE(popup->goDisableAds->activeSelf());
  const int before = Coins();
  // An unfinished video must cost the player nothing: no coins are added, the popup stays open and
  // the day still counts as due, so the second try can pay 2 * 2000 = 4000.
  video.watched = false;
  popup->OnClickDouble();
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(DailyBonusRules::IsDueNow());
  video.watched = true;
  popup->OnClickDouble();
  EXPECT_EQ(Coins(), before + 4000);
  EXPECT_EQ(Saved().Coin, before + 4000);
  EXPECT_FALSE(IsOpen());
}

TEST_F(DailyBonusPopup, WithoutVideosTheButtonSaysSoAndCloseGrantsNothing) {
  // Set before opening, so the popup comes up with its no-video button.
  video.enabled = false;
  Open();
  EXPECT_FALSE(popup->goEnableAds->activeSelf());
  EXPECT_TRUE(popup->goDisableAds->activeSelf());
  const int before = Coins();
  popup->Close();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Coins(), before);
  // The date stays unrecorded, so the bonus can still be taken on this day.
  EXPECT_EQ(UserDataManager::Instance().Attend(), WX_DateTime::MinValue());
}

TEST_F(DailyBonusPopup, TheCheckerOpensThePopupThreeFramesOnWhenTheBonusIsDue) {
  auto* go = engine::GameObject::Create("DailyBonusChecker");
  // Kept off until the popup is assigned, because the wait starts when the checker is switched on.
  go->SetActive(false);
  auto* checker = go->AddComponent<DailyBonusChecker>();
  checker->goPopupDailyBounus = popup->gameObject();
  go->SetActive(true);
  // Two frames are still too early; the third opens the popup.
  eng.Step(2);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  eng.Step();
  EXPECT_TRUE(popup->gameObject()->activeSelf());
  popup->OnClickClose();
  eng.RunSeconds(0.3f);
  // Taken today: switched on again, it opens nothing.
  go->SetActive(false);
  go->SetActive(true);
  eng.Step(5);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  // Gone before the wait is over: nothing opens.
  UserDataManager::Instance().SetAttend(WX_DateTime::MinValue());
  // The date was cleared just above, so the bonus is due again and a living checker would open the
  // popup. It is destroyed before a frame passes, and five frames are more than the wait of three.
  go->SetActive(false);
  go->SetActive(true);
  engine::GameObject::Destroy(go);
  eng.Step(5);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
