#pragma once
// The ad manager: shows an interstitial by itself after returns from a stage
// (every interstitial_count-th return once the player is past level 4) and
// a rewarded video when a caller asks, whose reward callback runs on the
// frame after a completed video closed, with the music back first.
#include <functional>
#include <memory>
#include <vector>

#include "app/Singleton.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/messages/Reactive.h"
#include "services/AdNetwork.h"

class AdNetworkManager : public Singleton<AdNetworkManager> {
 public:
  static void RuntimeInit();
  void Init();
  void RemoteSettingsUpdated();
  void InterstitialCount(int icount);
  void RegisterMsg() { InterstitialCount(2); }

  // True when a video started; the reward comes only through rewardCallBack,
  // and only for a video watched to its end.
  bool ShowRewardAd(std::function<void()> rewardCallBack);
  bool ShowInterstitialAD();
  void ShowNotReadyReward();
  void PauseBGM();
  void ResumeBGM();

  bool EnableAds() const { return !listAdNetworks.empty(); }
  const engine::ReactiveProperty<bool>& IsLoadedInterstitial() const { return isLoadedInterstitial_; }
  const engine::ReactiveProperty<bool>& IsLoadedReward() const { return isLoadedReward_; }
  engine::ReactiveProperty<bool> EnableInterstitial{true};

  std::vector<std::unique_ptr<IAdNetwork>> listAdNetworks;
  // Returns counted since the rule was last set or fired.
  int InterstitialReturns() const { return returns_; }

 private:
  void Recombine();
  engine::ReactiveProperty<bool> isLoadedInterstitial_{false};
  engine::ReactiveProperty<bool> isLoadedReward_{false};
  std::vector<engine::Subscription> ruleSubs_;
  std::vector<engine::Subscription> readySubs_;
  engine::Subscription remoteSub_;
  int returns_ = 0;
  int icount_ = 0;
  float _bgmVolume = 1;
  bool initialised_ = false;
};
