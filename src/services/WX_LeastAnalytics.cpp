/*
 * Writes each analytics event as one debug line through spdlog, with no state kept and no order of
 * calls needed.
 */
#include "services/WX_LeastAnalytics.h"

#include "platform/base/Log.h"

void WX_LeastAnalytics::LoadSceneStart(const std::string& scene) { spdlog::debug("event log: load scene start {}", scene); }
void WX_LeastAnalytics::LoadSceneEnd(const std::string& scene) { spdlog::debug("event log: load scene end {}", scene); }

void WX_LeastAnalytics::ButtonClick(const std::string& scene, const std::string& popup, const std::string& button) {
  spdlog::debug("event log: click {} / {} / {}", scene, popup, button);
}

// The kind is printed as it comes; WX_ServicesForApp accepts four kinds and logs an error for
// another.
void WX_LeastAnalytics::PopupEvent(const std::string& kind, const std::string& scene, const std::string& name) {
  spdlog::debug("event log: {} {} {}", kind, scene, name);
}

void WX_LeastAnalytics::SetInitDatas(const std::string& userId, const std::string& gameVersion) {
  // The quotes keep an empty user id visible: the line then reads user '' before the version.
  spdlog::debug("event log: init user '{}' version {}", userId, gameVersion);
}

void WX_LeastAnalytics::LogLevelStart(int stage) { spdlog::debug("analytics: level_start {}", stage); }
void WX_LeastAnalytics::LogLevelSuccess(int stage) { spdlog::debug("analytics: level_success {}", stage); }
void WX_LeastAnalytics::LogLevelFailed(int stage) { spdlog::debug("analytics: level_failed {}", stage); }
