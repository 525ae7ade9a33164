/*
 * Writes popup and click events to the joined analytics neighbour. The "Here" variants look up the
 * scene name first and then use the plain functions.
 */
#include "app/WX_EventLog.h"

#include "app/WX_AppNeighbours.h"
#include "app/scenes/WX_SceneManager.h"

namespace WX_EventLog {

// Translates the scene manager's names into the log's own. The empty result for other scenes, such
// as the title, is what makes the "Here" functions skip the event.
std::string CurrentScene() {
  const std::string& scene = WX_SceneManager::CurrentSceneName;
  if (scene == "WorldMap") return "Scene_WorldMap";
  if (scene == "GamePlay") return "Scene_GamePlay";
  return {};
}

void PopUpShow(const std::string& scene, const std::string& popup) {
  WX_AppJoin::Analytics().PopupEvent("PopUpShow", scene, popup);
}
void PopUpClose(const std::string& scene, const std::string& popup) {
  WX_AppJoin::Analytics().PopupEvent("PopUpClose", scene, popup);
}
void Click(const std::string& scene, const std::string& popup, const std::string& button) {
  WX_AppJoin::Analytics().ButtonClick(scene, popup, button);
}

void PopUpShowHere(const std::string& popup) {
  if (const auto scene = CurrentScene(); !scene.empty()) PopUpShow(scene, popup);
}
void PopUpCloseHere(const std::string& popup) {
  if (const auto scene = CurrentScene(); !scene.empty()) PopUpClose(scene, popup);
}
void ClickHere(const std::string& popup, const std::string& button) {
  if (const auto scene = CurrentScene(); !scene.empty()) Click(scene, popup, button);
}

}  // namespace WX_EventLog
