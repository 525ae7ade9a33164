#pragma once
// The engine's remote settings. Here they start from the settings file
// ("services.remote_settings"); a refresh brings new values (Apply) and is
// announced. Callers need a key test, an integer and a text read, and the
// event after each refresh.
#include <nlohmann/json.hpp>

#include <functional>
#include <string>

#include "platform/core/messages/MessageBroker.h"

namespace engine {

class RemoteSettings {
 public:
  struct Updated {};

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  // A text value; a number or a JSON value that is not text reads as its JSON.
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static Subscription OnUpdated(std::function<void()> fn, Component* owner = nullptr);
  // A refresh: these values replace the ones of the same keys (a null
  // removes one), then the update is announced.
  static void Apply(const nlohmann::json& values);
  // Back to the settings file's values, unannounced.
  static void Reset();
};

}  // namespace engine
