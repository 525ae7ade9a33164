/*
 * Sets the spdlog level by name and keeps the set of keys already warned about, which lasts until
 * ResetOnce or the program's end.
 */
#include "platform/base/Log.h"

#include <unordered_set>

namespace engine::Log {
namespace {
std::unordered_set<std::string>& OnceKeys() {
  static std::unordered_set<std::string> keys;
  return keys;
}
}  // namespace

bool SetLevel(std::string_view level) {
  auto lv = spdlog::level::from_str(std::string(level));
  // from_str answers "off" for anything it does not know.
  if (lv == spdlog::level::off && level != "off") return false;
  spdlog::set_level(lv);
  return true;
}

void WarnOnce(const std::string& key, const std::string& message) {
  // insert reports true only for a new key.
  if (OnceKeys().insert(key).second) spdlog::warn("{}", message);
}

void ResetOnce() { OnceKeys().clear(); }

}  // namespace engine::Log
