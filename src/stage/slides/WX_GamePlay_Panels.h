#pragma once
// The stage's older panels, shown and hidden by one root object with no
// tweens: the pause button and its panel, the stage-start panel with the
// score goal, the level-clear panel and the debug speed button. Nothing in
// the live flow opens them; the scene's bindings keep working.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "stage/slides/TopFriendRankBoards.h"

class WX_GamePlay_PopUp_GamePause : public engine::Component {
 public:
  engine::ObjectRef Img_Background;

  void ShowPopUp();
  void ClickContinue();
  // Back to the map with the result code left at 0 (shown as failed).
  void ClickExit();

  WX_MESSAGES(WX_GamePlay_PopUp_GamePause, {"ClickContinue", &WX_GamePlay_PopUp_GamePause::ClickContinue},
              {"ClickExit", &WX_GamePlay_PopUp_GamePause::ClickExit})
};

class WX_GamePlay_Pause_btn : public engine::Component {
 public:
  engine::ComponentRef<WX_GamePlay_PopUp_GamePause> mGamePlay_PopUp_GamePause;

  void ButtonClick();
  void BroadcastMessage_ChangeOrientation() {}
  void OnClick() override { ButtonClick(); }
};

class WX_GamePlay_PopUp_GameStart : public engine::Component {
 public:
  engine::ObjectRef Img_Background;
  engine::ComponentRef<engine::Sprite> Img_clearCondition01, Img_clearCondition02;
  engine::ComponentRef<engine::TextMesh> Label_ConditionInfo_1, Label_ConditionInfo_2;

  void ShowPopup();
  void SetStageConditions();
  void SetClearConditions(int stageNum, bool isScore);
  void ClosePopup();
};

class WX_GamePlay_PopUp_LevelClear : public engine::Component {
 public:
  engine::ObjectRef Switch;
  engine::ObjectRef Img_star01_empty, Img_star01_full, Img_star02_empty, Img_star02_full, Img_star03_empty,
      Img_star03_full;
  engine::ComponentRef<engine::TextMesh> Label_StageNum, Label_Score, Label_BestScore, Label_Reward;
  engine::ComponentRef<WorldMap_Panel_TopFriendRankBoard> mWorldMap_Panel_TopFriendRankBoard;

  void ShowPopup();
  void ClosePopup();
  void MoveWorldMap();
  void SetTextBestScore() {}
  void SetTextRewards();
  void SetTextScore();
  void SetStageNum();
  void CalcStarCount();
  void SetStarCount(int n);

  // One comma before the last three characters of a text longer than three.
  static std::string AddCommaScore(const std::string& score);
};

class WX_GamePlay_PopUp_SpeedChange : public engine::Component {
 public:
  engine::ComponentRef<engine::TextMesh> mLabel;
  int speed = 100;

  // 100, 50, 30, 10, then 100 again; the game runs at speed / 100.
  void Click_Speed();
  void OnClick() override { Click_Speed(); }
};
