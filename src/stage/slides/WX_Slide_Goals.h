#pragma once
// The slide that tells the stage's goals at its start: the score target and
// at most one collection goal. No buttons; the stage start drives it.
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class WX_Slide_Goals : public engine::Component {
 public:
  engine::ObjectRef Main;
  engine::ObjectRef Switch;
  engine::ObjectRef Condition_1, Condition_2;
  engine::ComponentRef<engine::TextMesh> Label_ConditionInfo_1_2;
  engine::ObjectRef Img_clearCondition_candy_2, Img_clearCondition_choco_2, Img_clearCondition_ice_2;
  engine::ComponentRef<engine::TextMesh> Label_ConditionInfo_2_1;  // "X 08"
  engine::ComponentRef<engine::TextMesh> Label_ConditionInfo_2_2;  // the goal's words

  // Filled and parked off screen to the right.
  void ShowPopup();
  void ShowPopup_Tween();
  void ClosePopup();
  void CloseTweenComplete();
  void SetGoalsView();
  void BroadcastMessage_ChangeOrientation();

  // The goals view of a stage start or replay: the slide parked, in 0.5 s
  // later, then each of whileShown a second apart (the first a second after
  // the slide-in), and the slide away a second after the last one. The
  // routine ends as the slide goes.
  engine::Routine PlayGoalsView(std::vector<std::function<void()>> whileShown);

  WX_MESSAGES(WX_Slide_Goals, {"ShowPopup", &WX_Slide_Goals::ShowPopup},
              {"ShowPopup_Tween", &WX_Slide_Goals::ShowPopup_Tween}, {"ClosePopup", &WX_Slide_Goals::ClosePopup},
              {"BroadcastMessage_ChangeOrientation", &WX_Slide_Goals::BroadcastMessage_ChangeOrientation})
};
