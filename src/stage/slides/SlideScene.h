#pragma once
// Builds the slides, the in-stage settings popup and the older panels into
// the "GamePlay" scene, each closed, under one parent object. The stage
// controller keeps the returned components and calls them (Managed_Start,
// the layout message, the openers).
#include "platform/core/GameObject.h"
#include "stage/slides/Slide_BombExplode.h"
#include "stage/slides/Slide_NoMoreMoves.h"
#include "stage/slides/WX_GamePlay_Panels.h"
#include "stage/slides/WX_Popup_Setting_Ingame.h"
#include "stage/slides/WX_Slide_BuyExtraMoves.h"
#include "stage/slides/WX_Slide_GameFailed.h"
#include "stage/slides/WX_Slide_Goals.h"
#include "stage/slides/WX_Slide_LevelComp.h"

struct SlideSet {
  WX_Slide_Goals* goals = nullptr;
  Slide_NoMoreMoves* noMoreMoves = nullptr;
  Slide_BombExplode* bombExplode = nullptr;
  WX_Slide_GameFailed* gameFailed = nullptr;
  WX_Slide_LevelComp* levelComplete = nullptr;
  WX_Slide_BuyExtraMoves* buyExtraMoves = nullptr;
  WX_Popup_Setting_Ingame* settings = nullptr;
  // The older panels; the pause and speed buttons are built switched off.
  WX_GamePlay_Pause_btn* pauseButton = nullptr;
  WX_GamePlay_PopUp_GamePause* pausePanel = nullptr;
  WX_GamePlay_PopUp_GameStart* startPanel = nullptr;
  WX_GamePlay_PopUp_LevelClear* levelClearPanel = nullptr;
  WX_GamePlay_PopUp_SpeedChange* speedButton = nullptr;
};

struct SlideSceneOptions {
  // A per-frame back key for the settings popup, for as long as the stage
  // controller does not check it itself.
  bool withBackKey = true;
};

class SlideScene {
 public:
  static constexpr float SlidesZ = -50;
  static constexpr float SettingsZ = -60;

  static SlideSet Build(engine::GameObject* parent, SlideSceneOptions options = {});
};
