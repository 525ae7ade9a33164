/*
 * Holds one set of settings for the whole process, filled from the settings file on the first
 * read. Lookups and Apply reach it through Current, so the first of them after Reset loads the
 * file's values again. Readers that want to follow a refresh subscribe through OnUpdated.
 */
#include "platform/services/RemoteSettings.h"

#include <optional>

#include "platform/base/Settings.h"

namespace engine {

namespace {
std::optional<nlohmann::json>& Values() {
  static std::optional<nlohmann::json> v;
  return v;
}

const nlohmann::json& Current() {
  if (!Values()) {
    const auto* file = Settings::Find("services.remote_settings");
    Values() = file && file->is_object() ? *file : nlohmann::json::object();
  }
  return *Values();
}

// The pointer leads into the shared values, so it holds no longer than the next Apply or Reset.
const nlohmann::json* Value(const std::string& key) {
  const auto& all = Current();
  auto it = all.find(key);
  return it == all.end() ? nullptr : &*it;
}
}  // namespace

bool RemoteSettings::HasKey(const std::string& key) { return Value(key) != nullptr; }

int RemoteSettings::GetInt(const std::string& key, int fallback) {
  const auto* v = Value(key);
  if (v && v->is_number_integer()) return v->get<int>();
  // Leading digits are enough: "12abc" reads as 12, while "abc" or a number too big for int throws
  // and gives the fallback.
  if (v && v->is_string()) {
    try {
      return std::stoi(v->get<std::string>());
    } catch (const std::exception&) {
    }
  }
  return fallback;
}

std::string RemoteSettings::GetString(const std::string& key, const std::string& fallback) {
  const auto* v = Value(key);
  if (!v) return fallback;
  return v->is_string() ? v->get<std::string>() : v->dump();
}

Subscription RemoteSettings::OnUpdated(std::function<void()> fn, Component* owner) {
  return MessageBroker::Receive<Updated>([fn = std::move(fn)](const Updated&) { fn(); }, owner);
}

void RemoteSettings::Apply(const nlohmann::json& values) {
  nlohmann::json next = Current();
  // merge_patch with a non-object would replace everything, so such input is ignored, though still
  // announced. {"a":1,"b":2} patched with {"b":null,"c":3} becomes {"a":1,"c":3}.
  if (values.is_object()) next.merge_patch(values);
  Values() = std::move(next);
  MessageBroker::Publish(Updated{});
}

void RemoteSettings::Reset() { Values().reset(); }

}  // namespace engine
