#pragma once
// One line per diagnostic, through spdlog. Secrets never go through here.
#include <spdlog/spdlog.h>

#include <string>
#include <string_view>

namespace engine::Log {

// "trace", "debug", "info", "warn", "error", "critical", "off". Unknown names
// are refused (returns false) and leave the level as it was.
bool SetLevel(std::string_view level);

// Logs `message` at warn level the first time `key` is seen, and never again
// (for example a missing sprite name).
void WarnOnce(const std::string& key, const std::string& message);

// Forget the WarnOnce keys (tests).
void ResetOnce();

}  // namespace engine::Log
