#include "platform/services/RemoteSettings.h"

#include "platform/base/Settings.h"

namespace engine {

namespace {
const nlohmann::json* Value(const std::string& key) {
  const auto* all = Settings::Find("services.remote_settings");
  if (!all || !all->is_object()) return nullptr;
  auto it = all->find(key);
  return it == all->end() ? nullptr : &*it;
}
}  // namespace

bool RemoteSettings::HasKey(const std::string& key) { return Value(key) != nullptr; }

int RemoteSettings::GetInt(const std::string& key, int fallback) {
  const auto* v = Value(key);
  if (v && v->is_number_integer()) return v->get<int>();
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

void RemoteSettings::Refresh() {
  Settings::Reload();
  MessageBroker::Publish(Updated{});
}

}  // namespace engine
