#pragma once
// The game's event log and the social network's stage events until their
// services are written: every event is a debug line.
#include "app/WX_AppNeighbours.h"

class WX_LeastAnalytics : public WX_AppAnalytics {
 public:
  void LoadSceneStart(const std::string& scene) override;
  void LoadSceneEnd(const std::string& scene) override;
  void ButtonClick(const std::string& scene, const std::string& popup, const std::string& button) override;
  void PopupEvent(const std::string& kind, const std::string& scene, const std::string& name) override;
  void SetInitDatas(const std::string& userId, const std::string& gameVersion) override;
  void LogLevelStart(int stage) override;
  void LogLevelSuccess(int stage) override;
  void LogLevelFailed(int stage) override;
};
