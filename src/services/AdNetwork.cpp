#include "services/AdNetwork.h"

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/time/Routine.h"
#include "services/ServiceWaits.h"
#include "platform/services/Toast.h"
#include "services/OutsideAnalytics.h"

namespace AdImpl {

namespace {
// "true"/"false", numbers (non-zero is true) and JSON booleans.
bool ToBool(const nlohmann::json& v) {
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) return v.get<double>() != 0;
  if (v.is_string()) {
    const auto s = v.get<std::string>();
    if (s == "true" || s == "True") return true;
    if (s == "false" || s == "False") return false;
  }
  // Other text, null, arrays and objects throw instead of counting as false. For remote settings
  // the manager catches this and logs it.
  throw std::invalid_argument("not a boolean: " + v.dump());
}

int ToInt(const nlohmann::json& v) {
  if (v.is_number()) return v.get<int>();
  // stoi reads a leading number, so "12s" gives 12, while text without one throws.
  if (v.is_string()) return std::stoi(v.get<std::string>());
  throw std::invalid_argument("not an integer: " + v.dump());
}

std::string MediationText(const std::optional<std::string>& m) { return m && !m->empty() ? *m : "none"; }
}  // namespace

const char* AdNetwork::Name(eAppEvent e) {
  switch (e) {
    case eAppEvent::interstitial_start: return "interstitial_start";
    case eAppEvent::interstitial_request: return "interstitial_request";
    case eAppEvent::reward_request_failed: return "reward_request_failed";
    case eAppEvent::reward_request_success: return "reward_request_success";
    case eAppEvent::reward_start: return "reward_start";
    case eAppEvent::reward_complete: return "reward_complete";
  }
  return "";
}

void AdNetwork::LogAppEvent(eAppEvent logEvent, const std::optional<std::string>& mediation) {
  // This check guards both services: until FBAnalytics is initialised, the event is dropped for
  // Firebase as well.
  if (!FBAnalytics::IsInitialized()) return;
  const nlohmann::json params{{"mediation", MediationText(mediation)}};
  FBAnalytics::LogAppEvent(Name(logEvent), std::nullopt, params);
  if (FirebaseAnalyticsInitialize::IsInitialized) FirebaseAnalyticsInitialize::LogEvent(Name(logEvent), params);
}

void AdNetwork::Later(float seconds, std::function<void()> fn) {
  // Without an owner there is nothing to run the routine on, so the step is dropped.
  if (!owner_) return;
  auto& waits = ServiceWaits::Get();
  // Just one branch of the conditional is evaluated, so fn is moved once.
  owner_->StartRoutine(seconds < 0 ? waits.NextFrame(std::move(fn)) : waits.AfterRealtime(seconds, std::move(fn)));
}

void AdNetwork::Init(std::function<void()> open, std::function<void()> close) {
  // Both callbacks are stored before the adapter's own Init, which hands the listener to the
  // network; an event raised from then on finds them in place.
  _actionOpen = std::move(open);
  _actionClose = std::move(close);
  Init();
  Later(-1, [this] { AdLoadReward(); });
  enableSub_ = _enableInterstitial.Subscribe([this](const bool& on) {
    // The first load is started once, however often the switch is turned on. Later loads come from
    // the close and failure handlers.
    if (!on || interstitialLoadStarted_) return;
    interstitialLoadStarted_ = true;
    AdLoadInterstitial();
  });
}

// The values go by position: [true, 3, 15, 30] enables interstitials, sets the failure limit to 3,
// the wait after a failed load to 15 s and the wait after a close to 30 s. A shorter array leaves
// the remaining values as they are. If a conversion throws, the values before it have already been
// applied.
void AdNetwork::Setting(const nlohmann::json& param) {
  if (!param.is_array() || param.empty()) return;
  _enableInterstitial.SetValue(ToBool(param[0]));
  if (param.size() > 1) _retryCount = ToInt(param[1]);
  if (param.size() > 2) _delayFailed = ToInt(param[2]);
  if (param.size() > 3) _delayCompleted = ToInt(param[3]);
}

void AdNetwork::ShowInterstitialAD() {
  if (!_enableInterstitial.Value() || !_isLoadedInterstitial.Value()) return;
  // Cleared before the show, so a second call is ignored until another load is reported.
  _isLoadedInterstitial.SetValue(false);
  AdShowInterstitial();
}

void AdNetwork::ShowRewardAd(std::function<void()> rewardCallBack) {
  if (!_isLoadedReward.Value()) return;
  _isLoadedReward.SetValue(false);
  // The callback and the cleared success flag are in place before the show, since the video's
  // events work on both. A success left from an earlier video cannot pay for this one.
  _actionReward = std::move(rewardCallBack);
  _successReward = false;
  AdShowReward();
}

void AdNetwork::OnLoadReward(const std::optional<std::string>& mediation) {
  _isLoadedReward.SetValue(true);
  LogAppEvent(eAppEvent::reward_request_success, mediation);
}

void AdNetwork::OnFailedLoadReward(const std::optional<std::string>& mediation) {
  _isLoadedReward.SetValue(false);
  ++_retryReward;
  spdlog::info("ad load failed reward({}) - {}/{}", MediationText(mediation), _retryReward, _retryCount);
  // With a limit of 2, the first failure counts 1 < 2 and schedules another load after
  // _delayFailed seconds; the second counts 2 and schedules none.
  if (_retryReward < _retryCount)
    Later(static_cast<float>(_delayFailed), [this, mediation] {
      LogAppEvent(eAppEvent::reward_request_failed, mediation);
      AdLoadReward();
    });
}

void AdNetwork::OnOpenReward(const std::optional<std::string>& mediation) {
  Later(-1, [this, mediation] {
    if (_actionOpen) _actionOpen();
    LogAppEvent(eAppEvent::reward_start, mediation);
  });
}

void AdNetwork::OnSuccessReward(const std::optional<std::string>& mediation) {
  // Just noted here; the payment waits for OnCloseReward, so the caller's code does not run while
  // the video is still open.
  _successReward = true;
  LogAppEvent(eAppEvent::reward_complete, mediation);
}

void AdNetwork::OnCloseReward(const std::optional<std::string>&) {
  Later(-1, [this] {
    // The close callback goes first, so the music volume is restored before the reward's own
    // sounds play.
    if (_actionClose) _actionClose();
    // The callback and the flag are taken out and reset before the reward runs, so the same video
    // cannot be paid twice. The explicit null is needed because a moved-from std::function may
    // still hold something.
    auto reward = std::move(_actionReward);
    const bool earned = _successReward;
    _actionReward = nullptr;
    _successReward = false;
    if (earned && reward) reward();
    else if (!earned) engine::Toast::Show("Video closed early: no reward.");
    // The wait starts when this step runs, not when the video opened. Until the new load is
    // reported the ready flag stays false and ShowRewardAd does nothing.
    Later(static_cast<float>(_delayCompleted), [this] { AdLoadReward(); });
  });
}

void AdNetwork::OnLoadInterstitial() { _isLoadedInterstitial.SetValue(true); }

void AdNetwork::OnOpenInterstitial(const std::optional<std::string>& mediation) {
  Later(-1, [this, mediation] {
    if (_actionOpen) _actionOpen();
    LogAppEvent(eAppEvent::interstitial_start, mediation);
  });
}

void AdNetwork::OnCloseInterstitial(const std::optional<std::string>& mediation) {
  Later(-1, [this, mediation] {
    if (_actionClose) _actionClose();
    // With interstitials switched off at this point, no further load is scheduled.
    if (_enableInterstitial.Value())
      Later(static_cast<float>(_delayCompleted), [this, mediation] {
        AdLoadInterstitial();
        LogAppEvent(eAppEvent::interstitial_request, mediation);
      });
  });
}

void AdNetwork::OnFailedLoadInterstitial(const std::optional<std::string>& mediation) {
  _isLoadedInterstitial.SetValue(false);
  ++_retryInterstitial;
  spdlog::info("ad load failed interstitial({}) - {}/{}", MediationText(mediation), _retryInterstitial, _retryCount);
  if (_retryInterstitial < _retryCount && _enableInterstitial.Value())
    Later(static_cast<float>(_delayFailed), [this, mediation] {
      AdLoadInterstitial();
      LogAppEvent(eAppEvent::interstitial_request, mediation);
    });
}

AdAdmob::AdAdmob(engine::Component* owner) : AdNetwork(owner) {
  // Shorter than the base's 20 s. They are assigned in the body because a constructor's
  // initialiser list cannot set base members; a later Setting can still replace them.
  _delayFailed = 10;
  _delayCompleted = 10;
  appId = engine::Settings::GetString("services.ads.app_id");
  adUnitIdInterstitial = engine::Settings::GetString("services.ads.interstitial_unit");
  adUnitIdReward = engine::Settings::GetString("services.ads.reward_unit");
}

AdAdmob::AdRequest AdAdmob::CreateAdRequestBuilder() const {
  AdRequest r;
  // A missing key or a value that is not an array leaves the list empty, and entries that are not
  // strings are skipped.
  if (const auto* ids = engine::Settings::Find("services.ads.test_devices"); ids && ids->is_array())
    for (const auto& id : *ids)
      if (id.is_string()) r.testDevices.push_back(id.get<std::string>());
  return r;
}

void AdAdmob::Init() { engine::AdStandIn::Init(appId, this); }

void AdAdmob::AdLoadReward() {
  CreateAdRequestBuilder();
  engine::AdStandIn::Load(engine::AdStandIn::Kind::Reward, adUnitIdReward);
}

void AdAdmob::AdLoadInterstitial() {
  interstitialMade_ = true;
  CreateAdRequestBuilder();
  engine::AdStandIn::Load(engine::AdStandIn::Kind::Interstitial, adUnitIdInterstitial);
}

void AdAdmob::AdShowReward() {
  if (engine::AdStandIn::IsLoaded(engine::AdStandIn::Kind::Reward))
    engine::AdStandIn::Show(engine::AdStandIn::Kind::Reward);
}

void AdAdmob::AdShowInterstitial() {
  if (interstitialMade_ && engine::AdStandIn::IsLoaded(engine::AdStandIn::Kind::Interstitial))
    engine::AdStandIn::Show(engine::AdStandIn::Kind::Interstitial);
}

void AdAdmob::OnAdLoaded(engine::AdStandIn::Kind kind, const std::string& mediation) {
  if (kind == engine::AdStandIn::Kind::Reward) OnLoadReward(mediation);
  else OnLoadInterstitial();
}

void AdAdmob::OnAdFailedToLoad(engine::AdStandIn::Kind kind, const std::string& mediation) {
  if (kind == engine::AdStandIn::Kind::Reward) OnFailedLoadReward(mediation);
  else OnFailedLoadInterstitial(mediation);
}

void AdAdmob::OnAdOpening(engine::AdStandIn::Kind kind, const std::string& mediation) {
  if (kind == engine::AdStandIn::Kind::Reward) OnOpenReward(mediation);
  else OnOpenInterstitial(mediation);
}

void AdAdmob::OnAdRewarded(const std::string& mediation) { OnSuccessReward(mediation); }

void AdAdmob::OnAdClosed(engine::AdStandIn::Kind kind, const std::string& mediation) {
  if (kind == engine::AdStandIn::Kind::Reward) OnCloseReward(mediation);
  else OnCloseInterstitial(mediation);
}

}  // namespace AdImpl
