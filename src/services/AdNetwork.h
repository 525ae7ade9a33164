/*
 * Declares the interface the ad manager works through and the base that gives network adapters a
 * common cycle. Control runs down from the manager's show calls to the adapter's Ad... steps, and
 * back up from the network's events to the base's On... methods. The steps return nothing, so the
 * outcome of a load or show is known just from those events. An adapter that fails to report one
 * leaves the ready flags and the reload schedule standing still.
 */
#pragma once
// One ad network behind the ad manager: the base keeps one interstitial and
// one rewarded video loaded, retries failed loads a bounded number of times,
// waits between shows and reports the ad events; the AdMob adapter supplies
// the network's own five steps, here over the local ad stand-in.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/messages/Reactive.h"
#include "platform/services/AdStandIn.h"

class IAdNetwork {
 public:
  // Needed because the manager owns its networks as unique_ptr<IAdNetwork> and deletes them
  // through this type.
  virtual ~IAdNetwork() = default;
  // The manager passes its music pause as open and its music resume as close.
  virtual void Init(std::function<void()> open, std::function<void()> close) = 0;
  virtual void Setting(const nlohmann::json& param) = 0;
  // A reference to the property itself, so that the manager can subscribe to changes as well as
  // read the value.
  virtual engine::ReactiveProperty<bool>& IsLoadedInterstitial() = 0;
  virtual engine::ReactiveProperty<bool>& IsLoadedReward() = 0;
  virtual engine::ReactiveProperty<bool>& EnableInterstitial() = 0;
  virtual void ShowInterstitialAD() = 0;
  // In AdNetwork the callback is dropped when no video is ready, so callers check IsLoadedReward
  // first.
  virtual void ShowRewardAd(std::function<void()> rewardCallBack) = 0;
};

namespace AdImpl {

class AdNetwork : public IAdNetwork {
 public:
  // The text from Name is what analytics receives. A new value needs a case there, or its event
  // goes out with an empty name.
  enum class eAppEvent {
    interstitial_start = 0,
    interstitial_request = 1,
    reward_request_failed = 2,
    reward_request_success = 3,
    reward_start = 4,
    reward_complete = 5
  };
  static const char* Name(eAppEvent e);

  // Waits and next-frame steps run as routines of `owner` (the ad manager).
  explicit AdNetwork(engine::Component* owner) : owner_(owner) {}

  void Init(std::function<void()> open, std::function<void()> close) override;
  void Setting(const nlohmann::json& param) override;
  engine::ReactiveProperty<bool>& IsLoadedInterstitial() override { return _isLoadedInterstitial; }
  engine::ReactiveProperty<bool>& IsLoadedReward() override { return _isLoadedReward; }
  engine::ReactiveProperty<bool>& EnableInterstitial() override { return _enableInterstitial; }
  void ShowInterstitialAD() override;
  void ShowRewardAd(std::function<void()> rewardCallBack) override;

  int RetryCount() const { return _retryCount; }
  int DelayFailed() const { return _delayFailed; }
  int DelayCompleted() const { return _delayCompleted; }

  static void LogAppEvent(eAppEvent logEvent, const std::optional<std::string>& mediation);

 protected:
  // The adapter's own start, called from the public two-argument Init. Overriding it hides that
  // overload in the adapter's scope, so the public one is called through IAdNetwork.
  virtual void Init() = 0;
  virtual void AdShowReward() = 0;
  virtual void AdShowInterstitial() = 0;
  virtual void AdLoadReward() = 0;
  virtual void AdLoadInterstitial() = 0;

  void OnLoadReward(const std::optional<std::string>& mediation);
  void OnFailedLoadReward(const std::optional<std::string>& mediation);
  void OnOpenReward(const std::optional<std::string>& mediation);
  void OnSuccessReward(const std::optional<std::string>& mediation);
  void OnCloseReward(const std::optional<std::string>& mediation);
  void OnLoadInterstitial();
  void OnOpenInterstitial(const std::optional<std::string>& mediation);
  void OnCloseInterstitial(const std::optional<std::string>& mediation);
  void OnFailedLoadInterstitial(const std::optional<std::string>& mediation);

  std::function<void()> _actionOpen, _actionClose, _actionReward;
  // Cleared when a video is shown and again when its close is handled; set by OnSuccessReward in
  // between.
  bool _successReward = false;
  // Both delays are whole seconds of real time.
  int _delayFailed = 20;
  int _delayCompleted = 20;
  // The number of failures at which retrying stops, so 2 allows one retry.
  int _retryCount = 2;
  int _retryReward = 0;
  int _retryInterstitial = 0;
  // True from a reported load until the ad is shown or a load fails.
  engine::ReactiveProperty<bool> _isLoadedInterstitial{false};
  engine::ReactiveProperty<bool> _isLoadedReward{false};
  engine::ReactiveProperty<bool> _enableInterstitial{true};

 private:
  // fn after `seconds` of real time; a negative wait is the next frame.
  void Later(float seconds, std::function<void()> fn);
  // Not owned. The lambdas given to Later capture the network itself, so it must live as long as
  // the owner's routines can run; the manager is the owner and also holds its networks.
  engine::Component* owner_;
  bool interstitialLoadStarted_ = false;
  engine::Subscription enableSub_;
};

class AdAdmob : public AdNetwork, public engine::AdStandIn::Listener {
 public:
  explicit AdAdmob(engine::Component* owner);

  // Account values of the deployment ("services.ads").
  std::string appId, adUnitIdInterstitial, adUnitIdReward;

  struct AdRequest {
    std::vector<std::string> testDevices;
  };
  AdRequest CreateAdRequestBuilder() const;

 protected:
  void Init() override;
  void AdShowReward() override;
  void AdShowInterstitial() override;
  void AdLoadReward() override;
  void AdLoadInterstitial() override;

  void OnAdLoaded(engine::AdStandIn::Kind kind, const std::string& mediation) override;
  void OnAdFailedToLoad(engine::AdStandIn::Kind kind, const std::string& mediation) override;
  void OnAdOpening(engine::AdStandIn::Kind kind, const std::string& mediation) override;
  void OnAdRewarded(const std::string& mediation) override;
  void OnAdClosed(engine::AdStandIn::Kind kind, const std::string& mediation) override;

 private:
  // Set by the first AdLoadInterstitial and not cleared again.
  bool interstitialMade_ = false;
};

}  // namespace AdImpl
