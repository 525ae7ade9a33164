#pragma once
// The outside analytics services: the social network's app events, the
// mobile analytics service, the install-attribution service and the game
// analytics service. Each is started from a start-up hook and sends only
// while it reports itself ready; nothing is queued. A desktop has none of
// their clients, so each one's events go to its recorder (analytics.jsonl).
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

#include "app/Singleton.h"
#include "platform/core/messages/MessageBroker.h"
#include "platform/core/time/Routine.h"

class FBAnalytics {
 public:
  static void RuntimeInit();
  static void LogLevelStart(int level);
  static void LogLevelSuccess(int level);
  static void LogLevelFailed(int level);
  static void LogSpent(float amount, const std::string& itemname);

  // The app-events client: ready once initialised.
  static bool IsInitialized();
  static void Init(std::function<void()> onInitComplete);
  static void ActivateApp();
  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::json& params);
  static void Reset();

 private:
  static void LevelEvent(const char* name, int level);
};

class FirebaseAnalyticsInitialize : public Singleton<FirebaseAnalyticsInitialize> {
 public:
  static bool IsInitialized;
  static void RuntimeInit();
  static void InitializeFirebase();
  static void LogEvent(const std::string& name, const nlohmann::json& params);
  static void SetUserProperty(const std::string& name, const std::string& value);
  // What the dependency check answered: none until it has.
  static std::optional<bool> DependenciesAvailable() { return checked_; }
  static void Reset() {
    IsInitialized = false;
    checked_.reset();
  }

 private:
  // The dependency check answers a frame later ("services.analytics.
  // firebase_available", default true).
  engine::Routine CheckDependencies();
  static inline std::optional<bool> checked_;
};

class AppsFlyerAnalytics {
 public:
  static void RuntimeInit();
  static void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);
};

class GameAnalyticsInit : public engine::Component {
 public:
  void Awake() override;
};
