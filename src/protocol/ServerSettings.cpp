/*
 * Keeps one settings object, built from the settings on the first Instance() call and changed only
 * in memory after that. URLs and labels are two parallel lists read through one selected index,
 * and nothing here makes their lengths agree. The selected index is stored unchecked; its range is
 * tested when an entry is read.
 */
#include "protocol/ServerSettings.h"

#include <memory>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace {
std::unique_ptr<ServerSettings>& Slot() {
  static std::unique_ptr<ServerSettings> slot;
  return slot;
}

// One element that is not a string empties the whole result: ["a", 5] gives an empty list, not
// ["a"]. Skipping just that element would shift the later URLs against their labels.
std::vector<std::string> StringList(const nlohmann::json* j) {
  std::vector<std::string> out;
  if (!j || !j->is_array()) return out;
  for (const auto& v : *j) {
    if (!v.is_string()) return {};
    out.push_back(v.get<std::string>());
  }
  return out;
}
}  // namespace

ServerSettings& ServerSettings::Instance() {
  auto& slot = Slot();
  if (!slot) {
    slot = std::make_unique<ServerSettings>();
    auto urls = StringList(engine::Settings::Find("protocol.server.urls"));
    auto labels = StringList(engine::Settings::Find("protocol.server.labels"));
    if (urls.empty()) {
      spdlog::info("ServerSettings: no server list in the settings, running without a server");
      // IsValidServerURL tests for this same "0", so the two must change together.
      slot->serverURLs = {"0"};
      slot->serverLabels = {"Test"};
      slot->selectedServerIndex = 0;
    } else {
      slot->serverURLs = std::move(urls);
      slot->serverLabels = std::move(labels);
      slot->selectedServerIndex = static_cast<int>(engine::Settings::GetInt("protocol.server.selected_index", 0));
    }
  }
  return *slot;
}

// An index outside the lists reads as no entry rather than out of bounds.
std::string ServerSettings::ServerURL() const {
  if (selectedServerIndex < 0 || selectedServerIndex >= static_cast<int>(serverURLs.size())) return "";
  return serverURLs[static_cast<size_t>(selectedServerIndex)];
}

std::string ServerSettings::SelectedServerName() const {
  if (selectedServerIndex < 0 || selectedServerIndex >= static_cast<int>(serverLabels.size())) return "";
  return serverLabels[static_cast<size_t>(selectedServerIndex)];
}

bool ServerSettings::IsValidServerURL() const {
  const std::string url = ServerURL();
  return !url.empty() && url != "0";
}

void ServerSettings::SetServerIndex(int index) {
  if (selectedServerIndex != index) selectedServerIndex = index;
}

void ServerSettings::SetServerURL(int index, const std::string& value) {
  if (index < 0 || index >= static_cast<int>(serverURLs.size())) return;
  auto& slot = serverURLs[static_cast<size_t>(index)];
  if (slot != value) slot = value;
}

void ServerSettings::SetServerLabel(int index, const std::string& value) {
  if (index < 0 || index >= static_cast<int>(serverLabels.size())) return;
  auto& slot = serverLabels[static_cast<size_t>(index)];
  if (slot != value) slot = value;
}

// The selected index stays as it was: with index 2, a new list of two entries makes ServerURL
// return "" until the index changes.
void ServerSettings::SetServerURLs(const std::vector<std::string>& value) {
  if (serverURLs != value) serverURLs = value;
}

void ServerSettings::SetServerLabels(const std::vector<std::string>& value) {
  if (serverLabels != value) serverLabels = value;
}

// Destroys the object, so a reference from Instance() must not be kept across this call.
void ServerSettings::Reset() { Slot().reset(); }
