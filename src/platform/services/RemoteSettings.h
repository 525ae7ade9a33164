#pragma once
// The engine's remote settings, answered from the settings file
// ("services.remote_settings"): a key test, an integer and a text read, and
// an event after each refresh.
#include <functional>
#include <string>

#include "platform/core/MessageBroker.h"

namespace engine {

class RemoteSettings {
 public:
  struct Updated {};

  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  // A text value; a number or a JSON value that is not text reads as its JSON.
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static Subscription OnUpdated(std::function<void()> fn, Component* owner = nullptr);
  // Reads the settings again and announces the refresh.
  static void Refresh();
};

}  // namespace engine
