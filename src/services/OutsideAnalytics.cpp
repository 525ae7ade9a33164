/*
 * Starts the outside analytics services and writes their events to one recorder per service. The
 * app events and the mobile analytics each have a ready flag, and what is logged before it is set
 * is dropped. The first becomes ready inside Init, the second a frame after RuntimeInit, if the
 * settings allow it. Level events go to both, while install attribution records without such a
 * flag.
 */
#include "services/OutsideAnalytics.h"

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/core/Engine.h"
#include "platform/services/AnalyticsRecorder.h"

namespace {
// The pause subscription sits beside the flag so that Reset drops both at once, and no later
// resume can initialise the client again.
struct FbState {
  bool initialized = false;
  engine::Subscription pauses;
};
FbState& Fb() {
  static FbState s;
  return s;
}
const engine::AnalyticsRecorder& FacebookEvents() {
  static const engine::AnalyticsRecorder r("facebook");
  return r;
}
const engine::AnalyticsRecorder& FirebaseEvents() {
  static const engine::AnalyticsRecorder r("firebase");
  return r;
}
const engine::AnalyticsRecorder& AppsFlyerEvents() {
  static const engine::AnalyticsRecorder r("appsflyer");
  return r;
}
// Decides only the wording of the start-up log lines; a missing key does not stop a service.
bool Has(const char* key) { return !engine::Settings::GetString(key).empty(); }
}  // namespace

bool FBAnalytics::IsInitialized() { return Fb().initialized; }

// The flag is set before the callback runs, because ActivateApp called from it would otherwise be
// dropped by LogAppEvent. The callback runs before Init returns.
void FBAnalytics::Init(std::function<void()> onInitComplete) {
  spdlog::info("app events (local stand-in): initialised{}",
               Has("services.analytics.facebook_app_id") ? "" : " without an app id in the settings");
  Fb().initialized = true;
  if (onInitComplete) onInitComplete();
}

void FBAnalytics::ActivateApp() { LogAppEvent("fb_mobile_activate_app", std::nullopt, nlohmann::json::object()); }

// Records one activation at start and another at each return from pause; the message with paused
// set is ignored.
void FBAnalytics::RuntimeInit() {
  if (IsInitialized()) ActivateApp();
  else Init([] { ActivateApp(); });
  Fb().pauses = engine::MessageBroker::Receive<engine::ApplicationPaused>([](const engine::ApplicationPaused& p) {
    if (p.paused) return;
    if (IsInitialized()) ActivateApp();
    else Init([] { ActivateApp(); });
  });
}

void FBAnalytics::LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::json& params) {
  if (!IsInitialized()) return;
  // A copy, so the caller's object stays as it was. Anything but an object is replaced by an empty
  // one, since a string key cannot be set on an array or a text.
  nlohmann::json p = params.is_object() ? params : nlohmann::json::object();
  if (valueToSum) p["_valueToSum"] = *valueToSum;
  FacebookEvents().Record(name, p);
}

// The first check covers both services: while the app events are not ready, the mobile analytics
// gets no level event either. With both ready, LogLevelStart(12) records "level_start" with level
// 12 in each.
void FBAnalytics::LevelEvent(const char* name, int level) {
  if (!IsInitialized()) return;
  LogAppEvent(name, std::nullopt, {{"level", level}});
  if (FirebaseAnalyticsInitialize::IsInitialized) FirebaseAnalyticsInitialize::LogEvent(name, {{"level", level}});
}

void FBAnalytics::LogLevelStart(int level) { LevelEvent("level_start", level); }
void FBAnalytics::LogLevelSuccess(int level) { LevelEvent("level_success", level); }
void FBAnalytics::LogLevelFailed(int level) { LevelEvent("level_failed", level); }

void FBAnalytics::LogSpent(float amount, const std::string& itemname) {
  LogAppEvent("fb_mobile_spent_credits", amount, {{"itemname", itemname}});
}

void FBAnalytics::Reset() { Fb() = FbState{}; }

bool FirebaseAnalyticsInitialize::IsInitialized = false;

void FirebaseAnalyticsInitialize::RuntimeInit() {
  auto* self = Instance();
  self->StartRoutine(self->CheckDependencies());
}

engine::Routine FirebaseAnalyticsInitialize::CheckDependencies() {
  co_await engine::WaitFrame{};
  // Until this line runs, DependenciesAvailable answers nullopt, which differs from a false
  // answer.
  checked_ = engine::Settings::GetBool("services.analytics.firebase_available", true);
  if (*checked_) InitializeFirebase();
  else spdlog::error("Could not resolve all Firebase dependencies: UnavailableOther");
}

void FirebaseAnalyticsInitialize::InitializeFirebase() {
  spdlog::info("mobile analytics (local stand-in): collection on");
  IsInitialized = true;
}

void FirebaseAnalyticsInitialize::LogEvent(const std::string& name, const nlohmann::json& params) {
  if (!IsInitialized) return;
  FirebaseEvents().Record(name, params);
}

void FirebaseAnalyticsInitialize::SetUserProperty(const std::string& name, const std::string& value) {
  if (!IsInitialized) return;
  // A property is recorded as an event named "user_property", with its name and value as
  // parameters.
  FirebaseEvents().Record("user_property", {{"name", name}, {"value", value}});
}

void AppsFlyerAnalytics::RuntimeInit() {
  // The dev key and the app's id are deployment settings.
  spdlog::info("install attribution (local stand-in): started{}",
               Has("services.analytics.appsflyer_dev_key") ? "" : " without a dev key in the settings");
}

// Values are texts, so a number arrives as a JSON string; an empty map gives an empty object.
void AppsFlyerAnalytics::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  AppsFlyerEvents().Record(name, nlohmann::json(values));
}

void GameAnalyticsInit::Awake() {
  spdlog::info("game analytics (local stand-in): started{}",
               Has("services.analytics.gameanalytics_game_key") ? "" : " without a game key in the settings");
}
