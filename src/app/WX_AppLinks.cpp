/*
 * Passes each call of the frame to the function installed for it, and falls back to a default when
 * the slot is empty. The event log and analytics calls then leave a debug line, while the stage
 * number is kept in a local variable so that it can still be read back.
 */
#include "app/WX_AppLinks.h"

#include "platform/base/Log.h"

namespace {
// The stage number and result until the board state is installed.
int gStage = 0;
}  // namespace

void WX_AppLinks::CallLoadSceneStart(const std::string& scene) {
  if (LoadSceneStart) LoadSceneStart(scene);
  else spdlog::debug("event log: load scene start {}", scene);
}

void WX_AppLinks::CallLoadSceneEnd(const std::string& scene) {
  if (LoadSceneEnd) LoadSceneEnd(scene);
  else spdlog::debug("event log: load scene end {}", scene);
}

void WX_AppLinks::CallButtonClick(const std::string& scene, const std::string& popup, const std::string& button) {
  if (ButtonClick) ButtonClick(scene, popup, button);
  else spdlog::debug("event log: click {} / {} / {}", scene, popup, button);
}

void WX_AppLinks::CallSetInitDatas(const std::string& userId, const std::string& gameVersion) {
  if (SetInitDatas) SetInitDatas(userId, gameVersion);
  else spdlog::debug("event log: init user '{}' version {}", userId, gameVersion);
}

void WX_AppLinks::CallLogLevelStart(int stage) {
  if (LogLevelStart) LogLevelStart(stage);
  else spdlog::debug("analytics: level_start {}", stage);
}

void WX_AppLinks::CallLogLevelSuccess(int stage) {
  if (LogLevelSuccess) LogLevelSuccess(stage);
  else spdlog::debug("analytics: level_success {}", stage);
}

void WX_AppLinks::CallLogLevelFailed(int stage) {
  if (LogLevelFailed) LogLevelFailed(stage);
  else spdlog::debug("analytics: level_failed {}", stage);
}

// Getter and setter test their own slots, so the two have to be installed as a pair. With only one
// of them present, a number would be written to one place and read from another.
int WX_AppLinks::CallGameStageNum() { return GameStageNum ? GameStageNum() : gStage; }

void WX_AppLinks::CallSetGameStageNum(int stage) {
  if (SetGameStageNum) SetGameStageNum(stage);
  else gStage = stage;
}

// Without a handler the result reads as 0.
int WX_AppLinks::CallIs_Success_GamePlay() { return Is_Success_GamePlay ? Is_Success_GamePlay() : 0; }

void WX_AppLinks::CallSetLastPlayedChapter(int chapter) {
  if (SetLastPlayedChapter) SetLastPlayedChapter(chapter);
}

// Empties the links and the local stage number, so later calls take the defaults until the
// handlers are installed again.
void WX_AppLinks::Reset() {
  LoadSceneStart = LoadSceneEnd = nullptr;
  ButtonClick = nullptr;
  SetInitDatas = nullptr;
  LogLevelStart = LogLevelSuccess = LogLevelFailed = nullptr;
  GameStageNum = nullptr;
  SetGameStageNum = nullptr;
  Is_Success_GamePlay = nullptr;
  SetLastPlayedChapter = nullptr;
  TutorialChangeOrientation = nullptr;
  gStage = 0;
}
