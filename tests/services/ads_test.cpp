// The ad manager over the local ad stand-in: the interstitial rule, the
// remote settings, and rewarded videos watched, closed early or missing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/prefs/UserDataManager.h"
#include "platform/base/Settings.h"
#include "platform/core/HeadlessEngine.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/services/AdStandIn.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/Toast.h"
#include "platform/sound/Sound.h"
#include "platform/stores/TempDataDir.h"
#include "services/AdFreeCoinJewelManager.h"
#include "services/AdNetworkManager.h"
#include "services/Advertisement.h"
#include "services/WX_ServicesForApp.h"

namespace {

using engine::AdStandIn;
using Kind = engine::AdStandIn::Kind;

// Set up in the constructor and not in SetUp, so that a derived fixture can choose whether videos
// load before the engine starts.
class AdsTest : public ::testing::Test {
 protected:
  explicit AdsTest(bool videos = true) {
    WX_ServicesForApp::Reset();
    UserDataManager::Reset();
    // Starts from a copy of the current settings, so that only the two values below differ from
    // them.
    nlohmann::json all = engine::Settings::All();
    all["services"]["remote_settings"] = {{"interstitial_count", 2}};
    all["services"]["ads"]["videos_loaded"] = videos;
    engine::Settings::SetForTest(std::move(all));
    eng.Start();
    ads = AdNetworkManager::Instance();
    ads->Init();
    eng.Step(2);  // the adapter loads on the next frame
  }
  // Members are destroyed after this body, so the data folder and the engine still exist while the
  // managers are reset.
  ~AdsTest() override {
    WX_ServicesForApp::Reset();
    UserDataManager::Reset();
  }
  void Return() { engine::MessageBroker::Publish(Advertisement::Msg::ConditionInterstitial{}); }
  // The panel's close button, once its countdown has run.
  void WatchToTheEnd() {
    // The 600 limits the wait, should the countdown never reach zero.
    eng.StepUntil([] { return AdStandIn::SecondsLeft() <= 0; }, 60 * 10);
    eng.Step();
    AdStandIn::Close();
  }
  void CloseAndReload() {
    WatchToTheEnd();
    eng.RunSeconds(11);  // the adapter reloads 10 s after a close
  }

  TempDataDir dir;
  engine::test::HeadlessEngine eng;
  AdNetworkManager* ads = nullptr;
};

TEST_F(AdsTest, EverySecondReturnShowsAnInterstitialOncePastLevelFour) {
  auto& user = UserDataManager::Instance();
  user.SetGameLevel(3);
  // returns 1, 2 at level 3: held back; the count goes on growing.
  Return();
  Return();
  EXPECT_EQ(AdStandIn::Shows(Kind::Interstitial), 0);
  user.SetGameLevel(5);
  // Two returns are already counted, so the third one, now at level 5, shows at once and the count
  // restarts. From then on it goes 1, 2, 1, 2: held back, shown, held back, shown.
  const bool expected[] = {true, false, true, false, true};
  for (bool shows : expected) {
    const int before = AdStandIn::Shows(Kind::Interstitial);
    Return();
    EXPECT_EQ(AdStandIn::Shows(Kind::Interstitial) - before, shows ? 1 : 0);
    // The next interstitial loads only after this one closes; without the wait a later return
    // would find none.
    if (AdStandIn::Showing()) CloseAndReload();
  }
}

TEST_F(AdsTest, TheRuleRestartsOnARemoteCountAndStopsAtZero) {
  UserDataManager::Instance().SetGameLevel(10);
  engine::RemoteSettings::Apply({{"interstitial_count", 0}});
  for (int i = 0; i < 6; ++i) Return();
  EXPECT_EQ(AdStandIn::Shows(Kind::Interstitial), 0) << "0 switches the rule off";

  engine::RemoteSettings::Apply({{"interstitial_count", 2}});
  // The six returns made under 0 do not carry over, or this one would already show an
  // interstitial.
  Return();
  engine::RemoteSettings::Apply({{"interstitial_count", 2}});  // the count starts again: two more returns
  Return();
  EXPECT_EQ(AdStandIn::Shows(Kind::Interstitial), 0);
  Return();
  EXPECT_EQ(AdStandIn::Shows(Kind::Interstitial), 1);
  // Scripted before the close, so that the reload 10 s after it fails and leaves none loaded.
  AdStandIn::ScriptLoads(Kind::Interstitial, {false, false});
  CloseAndReload();

  // Fired with none loaded: nothing shows and the count restarts all the same.
  engine::RemoteSettings::Apply({{"interstitial_count", 1}});
  Return();
  // With a count of 1 this return fires the rule, but the total stays at the one shown earlier.
  EXPECT_EQ(AdStandIn::Shows(Kind::Interstitial), 1);
  EXPECT_EQ(ads->InterstitialReturns(), 0);
}

TEST_F(AdsTest, AdCfgSwitchesInterstitialsAndSetsRetriesAndDelays) {
  // The list is typed on a base class; the cast holds only while its first entry is an
  // AdImpl::AdNetwork.
  auto& net = static_cast<AdImpl::AdNetwork&>(*ads->listAdNetworks.front());
  EXPECT_EQ(net.DelayFailed(), 10);
  EXPECT_EQ(net.RetryCount(), 2);
  // Read by position: interstitials on, 3 tries, 5 s after a failed load, 30 s after a completed
  // one.
  engine::RemoteSettings::Apply({{"ad_cfg", "[true, 3, 5, 30]"}});
  EXPECT_EQ(net.RetryCount(), 3);
  EXPECT_EQ(net.DelayFailed(), 5);
  EXPECT_EQ(net.DelayCompleted(), 30);
  // Not an array of values: a warning, and what was applied stays.
  engine::RemoteSettings::Apply({{"ad_cfg", "[\"maybe\", 7]"}});
  EXPECT_TRUE(net.EnableInterstitial().Value());
  // The 7 next to the unusable first value is not taken either.
  EXPECT_EQ(net.RetryCount(), 3);
  // A shorter array sets only the values it has, so the retry count stays at 3. Level 9 and a
  // count of 1 would otherwise let the next return show an interstitial, so the switch alone holds
  // it back.
  engine::RemoteSettings::Apply({{"ad_cfg", "[false]"}, {"interstitial_count", 1}});
  UserDataManager::Instance().SetGameLevel(9);
  Return();
  EXPECT_EQ(AdStandIn::Shows(Kind::Interstitial), 0);
  EXPECT_EQ(net.RetryCount(), 3);
}

TEST_F(AdsTest, TheRewardComesTheFrameAfterAWatchedVideoClosesWithTheMusicBack) {
  engine::Sound::SetCategoryVolume("BGMs", 0.8f);
  std::vector<std::string> order;
  ASSERT_TRUE(ads->ShowRewardAd([&] {
    // The volume is read when the reward runs, which shows whether the music came back first: 0.8
    // prints as "0.800000" and is cut to "0.8".
    order.push_back("reward at music " + std::to_string(engine::Sound::CategoryVolume("BGMs")).substr(0, 3));
  }));
  ASSERT_EQ(AdStandIn::Showing(), Kind::Reward);
  eng.Step();
  EXPECT_EQ(engine::Sound::CategoryVolume("BGMs"), 0) << "the music pauses while it plays";
  // A second request while it plays finds nothing loaded.
  EXPECT_FALSE(ads->ShowRewardAd([&] { order.push_back("second"); }));
  EXPECT_EQ(engine::Toast::Current(), "Ad not available. Please try again later.");
  WatchToTheEnd();
  EXPECT_TRUE(order.empty()) << "not before the next frame";
  eng.Step();
  // One entry only: the callback of the refused second request is dropped, not kept for later.
  EXPECT_EQ(order, std::vector<std::string>{"reward at music 0.8"});
  eng.RunSeconds(10.5f);
  EXPECT_TRUE(ads->IsLoadedReward().Value()) << "the next video loads 10 s later";
}

TEST_F(AdsTest, AVideoClosedEarlyGivesNothingAndSaysSo) {
  int rewards = 0;
  ASSERT_TRUE(ads->ShowRewardAd([&] { ++rewards; }));
  eng.RunSeconds(1);
  AdStandIn::Close();
  // A reward would come one frame after the close, so two frames are enough to see that none does.
  eng.Step(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(engine::Toast::Current(), "Video closed early: no reward.");
  EXPECT_FALSE(AdStandIn::Showing());
}

TEST_F(AdsTest, FreeRewardsAlternateJewelsAndCoinsThreeMinutesApart) {
  auto* free = AdFreeCoinJewelManager::Instance();
  auto& user = UserDataManager::Instance();
  const int jewels = user.Jewel(), coins = user.Coin();
  int sounds = 0;
  auto watch = [&] {
    free->Show([&] { ++sounds; });
    WatchToTheEnd();
    eng.Step(2);
  };
  watch();
  EXPECT_EQ(user.Jewel(), jewels + AdFreeCoinJewelManager::RewardJewel);
  // The kind flips once the reward is given, so the next video pays coins.
  EXPECT_FALSE(free->IsJewel().Value());
  EXPECT_FALSE(free->Enabled());
  free->Show([&] { ++sounds; });  // during the countdown: nothing
  EXPECT_FALSE(AdStandIn::Showing());
  // Ends the three-minute countdown and is also far beyond the 10 s reload, so the second video is
  // ready.
  eng.RunSeconds(180);
  ASSERT_TRUE(free->Enabled());
  watch();
  EXPECT_EQ(user.Coin(), coins + AdFreeCoinJewelManager::RewardCoin);
  EXPECT_TRUE(free->IsJewel().Value());
  // One call for each reward given; the Show refused during the countdown adds none.
  EXPECT_EQ(sounds, 2);
  // 179 s is 2 minutes and 59 seconds, with both parts padded to two digits.
  EXPECT_EQ(BtnAdFreeCoinJewel::CountdownText(std::chrono::seconds(179)), "02:59");
}

class AdsWithoutVideosTest : public AdsTest {
 protected:
  AdsWithoutVideosTest() : AdsTest(false) {}
};

TEST_F(AdsWithoutVideosTest, AFailingLoadIsRetriedOnceInTheRunAndNoVideoShowsTheToast) {
  eng.RunSeconds(60);
  // The default retry count of 2 includes the first load. A minute leaves room for several more
  // tries at 10 s apart, so the total shows that they stop.
  EXPECT_EQ(AdStandIn::Loads(Kind::Reward), 2) << "a failed load, one retry 10 s later, then none";
  bool rewarded = false;
  EXPECT_FALSE(ads->ShowRewardAd([&] { rewarded = true; }));
  EXPECT_EQ(engine::Toast::Current(), "Ad not available. Please try again later.");
  eng.Step(2);
  EXPECT_FALSE(rewarded);
  EXPECT_FALSE(AdStandIn::Showing());
}

}  // namespace
