/*
 * Puts the ad networks behind one pair of ready flags and picks the first network with a loaded ad
 * when something is to be shown. Init builds the networks, subscribes to their flags, starts them
 * and then applies the remote settings, which can replace the interstitial count and each
 * network's timing. Interstitials are triggered by messages counted under the rule
 * InterstitialCount installs; rewarded videos are triggered by callers.
 */
#include "services/AdNetworkManager.h"

#include "app/prefs/UserDataManager.h"
#include "platform/base/Log.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/Toast.h"
#include "platform/sound/Sound.h"
#include "services/Advertisement.h"

namespace {
const char* TF(bool b) { return b ? "True" : "False"; }
}  // namespace

void AdNetworkManager::RuntimeInit() { Instance()->Init(); }

void AdNetworkManager::Init() {
  // A second run would add another network and double the subscriptions.
  if (initialised_) return;
  initialised_ = true;
  listAdNetworks.push_back(std::make_unique<AdImpl::AdAdmob>(this));
  for (auto& ad : listAdNetworks) {
    // Subscribed before the networks are started below, so that a load reported during their Init
    // is not missed.
    readySubs_.push_back(ad->IsLoadedInterstitial().Subscribe([this](const bool&) { Recombine(); }, this));
    readySubs_.push_back(ad->IsLoadedReward().Subscribe([this](const bool&) { Recombine(); }, this));
  }
  for (auto& ad : listAdNetworks) ad->Init([this] { PauseBGM(); }, [this] { ResumeBGM(); });
  // The default comes first, so a remote interstitial_count can replace it on the next line.
  InterstitialCount(2);
  RemoteSettingsUpdated();
  remoteSub_ = engine::RemoteSettings::OnUpdated([this] { RemoteSettingsUpdated(); }, this);
  readySubs_.push_back(isLoadedInterstitial_.Subscribe(
      [](const bool& v) { spdlog::info("Interstitial ready : {}", TF(v)); }, this));
  readySubs_.push_back(
      isLoadedReward_.Subscribe([](const bool& v) { spdlog::info("Reward ready : {}", TF(v)); }, this));
}

void AdNetworkManager::Recombine() {
  bool inter = false, reward = false;
  for (auto& ad : listAdNetworks) {
    inter = inter || ad->IsLoadedInterstitial().Value();
    reward = reward || ad->IsLoadedReward().Value();
  }
  isLoadedInterstitial_.SetValue(inter);
  isLoadedReward_.SetValue(reward);
}

void AdNetworkManager::RemoteSettingsUpdated() {
  if (engine::RemoteSettings::HasKey("interstitial_count"))
    InterstitialCount(engine::RemoteSettings::GetInt("interstitial_count"));
  if (!engine::RemoteSettings::HasKey("ad_cfg")) return;
  const std::string cfg = engine::RemoteSettings::GetString("ad_cfg");
  spdlog::info("ad_cfg : {}", cfg);
  // Bad text, a value that is not an array, or an element that does not convert ends in a warning,
  // and the game goes on.
  try {
    const auto array = nlohmann::json::parse(cfg);
    if (!array.is_array()) throw std::invalid_argument("not a JSON array");
    for (auto& ad : listAdNetworks) ad->Setting(array);
  } catch (const std::exception& e) {
    spdlog::warn("ad_cfg : {}", e.what());
  }
}

void AdNetworkManager::InterstitialCount(int icount) {
  // The old subscription goes first; with two rules alive, each return would be counted twice.
  for (auto& sub : ruleSubs_) sub.Dispose();
  ruleSubs_.clear();
  returns_ = 0;
  icount_ = icount;
  // Zero leaves no rule installed, so returns trigger nothing.
  if (icount == 0) return;
  ruleSubs_.push_back(engine::MessageBroker::Receive<Advertisement::Msg::ConditionInterstitial>(
      [this](const Advertisement::Msg::ConditionInterstitial&) {
        ++returns_;
        // With a count of 2, the first return gives 1 < 2 and stops, and the second shows an ad.
        // Returns up to level 4 still add up, so the first one at level 5 can fire at once.
        if (returns_ < icount_ || UserDataManager::Instance().MaxGameLevel() <= 4) return;
        ShowInterstitialAD();
        // Counting starts again; the message that fired is not counted twice.
        returns_ = 0;
      },
      this));
}

bool AdNetworkManager::ShowInterstitialAD() {
  spdlog::info("show InterstitialAD");
  if (!EnableInterstitial.Value()) return false;
  for (auto& ad : listAdNetworks)
    if (ad->IsLoadedInterstitial().Value()) {
      ad->ShowInterstitialAD();
      return true;
    }
  return false;
}

bool AdNetworkManager::ShowRewardAd(std::function<void()> rewardCallBack) {
  for (auto& ad : listAdNetworks)
    if (ad->IsLoadedReward().Value()) {
      // The callback is moved once, as the loop ends here.
      ad->ShowRewardAd(std::move(rewardCallBack));
      return true;
    }
  ShowNotReadyReward();
  return false;
}

void AdNetworkManager::ShowNotReadyReward() { engine::Toast::Show("Ad not available. Please try again later."); }

void AdNetworkManager::PauseBGM() {
  // The current volume is remembered for ResumeBGM. Calls must alternate: a second pause in a row
  // would remember 0.
  _bgmVolume = engine::Sound::CategoryVolume("BGMs");
  engine::Sound::SetCategoryVolume("BGMs", 0);
}

void AdNetworkManager::ResumeBGM() { engine::Sound::SetCategoryVolume("BGMs", _bgmVolume); }
