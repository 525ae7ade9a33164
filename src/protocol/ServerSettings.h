#pragma once
// The server base addresses with their labels and the selected entry. They
// live in settings.json ("protocol.server"); without them the game runs with
// the address "0" (no server) labelled "Test".
#include <string>
#include <vector>

class ServerSettings {
 public:
  static ServerSettings& Instance();

  std::string ServerURL() const;
  std::string SelectedServerName() const;
  const std::vector<std::string>& AllServerURLs() const { return serverURLs; }
  bool IsValidServerURL() const;

  void SetServerIndex(int index);
  void SetServerURL(int index, const std::string& value);
  void SetServerLabel(int index, const std::string& value);
  void SetServerURLs(const std::vector<std::string>& value);
  void SetServerLabels(const std::vector<std::string>& value);
  void DirtyEditor() {}

  static void Reset();  // read settings again on next use

  int selectedServerIndex = 0;
  std::vector<std::string> serverURLs;
  std::vector<std::string> serverLabels;
};
