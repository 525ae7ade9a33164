#pragma once
// The platform services joined to the game: the frame's event-log and
// level-event calls go to the event log and the outside analytics, and
// Install puts the services' start-up hooks and persistent objects in place.
#include "app/WX_AppNeighbours.h"

class WX_ServicesForApp : public WX_AppAnalytics {
 public:
  void LoadSceneStart(const std::string& scene) override;
  void LoadSceneEnd(const std::string& scene) override;
  void ButtonClick(const std::string& scene, const std::string& popup, const std::string& button) override;
  void PopupEvent(const std::string& kind, const std::string& scene, const std::string& name) override;
  void SetInitDatas(const std::string& userId, const std::string& gameVersion) override;
  void LogLevelStart(int stage) override;
  void LogLevelSuccess(int stage) override;
  void LogLevelFailed(int stage) override;

  // Start-up hooks (ads, store, analytics) and the persistent objects (the
  // event log, the older purchase manager, the game analytics start).
  static void Install();
  // Every static of the services (tests).
  static void Reset();
};
