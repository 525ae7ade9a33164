#pragma once
// What the frame calls of the subsystems built on top of it (stage state,
// map, analytics, version check). Those modules build on this one, so they
// install their side at start-up; until then each link does its plain
// default (a debug log line for the analytics, nothing for the rest).
#include <functional>
#include <string>

class WX_AppLinks {
 public:
  // The game's event log: scene loads and button clicks.
  static inline std::function<void(const std::string& scene)> LoadSceneStart;
  static inline std::function<void(const std::string& scene)> LoadSceneEnd;
  static inline std::function<void(const std::string& scene, const std::string& popup, const std::string& button)>
      ButtonClick;
  static inline std::function<void(const std::string& userId, const std::string& gameVersion)> SetInitDatas;
  // Social-network analytics of a stage.
  static inline std::function<void(int stage)> LogLevelStart, LogLevelSuccess, LogLevelFailed;

  // The stage being played and how it ended (WX_GamePlayDatas).
  static inline std::function<int()> GameStageNum;
  static inline std::function<void(int stage)> SetGameStageNum;
  static inline std::function<int()> Is_Success_GamePlay;
  // The map's last played chapter; the reload sets it to -1.
  static inline std::function<void(int chapter)> SetLastPlayedChapter;

  // The tutorial checker's layout relay.
  static inline std::function<void()> TutorialChangeOrientation;

  // Calls with the default when nothing is installed.
  static void CallLoadSceneStart(const std::string& scene);
  static void CallLoadSceneEnd(const std::string& scene);
  static void CallButtonClick(const std::string& scene, const std::string& popup, const std::string& button);
  static void CallSetInitDatas(const std::string& userId, const std::string& gameVersion);
  static void CallLogLevelStart(int stage);
  static void CallLogLevelSuccess(int stage);
  static void CallLogLevelFailed(int stage);
  static int CallGameStageNum();
  static void CallSetGameStageNum(int stage);
  static int CallIs_Success_GamePlay();
  static void CallSetLastPlayedChapter(int chapter);

  static void Reset();
};
