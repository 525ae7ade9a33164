#pragma once
// The game's event log as screens write it, through the frame's analytics
// neighbour. Names are the log's own constants ("Scene_WorldMap",
// "PopUp_BuyLives", "Button_Home").
#include <string>

namespace WX_EventLog {

// "Scene_WorldMap" on the map, "Scene_GamePlay" in a stage; empty elsewhere.
std::string CurrentScene();

void PopUpShow(const std::string& scene, const std::string& popup);
void PopUpClose(const std::string& scene, const std::string& popup);
void Click(const std::string& scene, const std::string& popup, const std::string& button);

// The same for the current scene; nothing in any other scene.
void PopUpShowHere(const std::string& popup);
void PopUpCloseHere(const std::string& popup);
void ClickHere(const std::string& popup, const std::string& button);

}  // namespace WX_EventLog
