#pragma once
// A dead board: no line is left, so the stage ends. The goal status shows
// for two seconds after the slide-in, then the stage ends with code -2.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "stage/slides/SlideBlocks.h"

class WX_Slide_GameFailed : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Main, Switch;
  SlideGoalRows mRows;
  int closeType = 0;  // the close does not depend on it

  void ShowPopup();
  // Stays open: no goal rows and no timed close.
  void ShowPopup(WX_CallBackDelegate callback);
  void ShowPopup_Complete();
  void SetClearCondition();
  void ClosePopup();
  void CloseTweenComplete();
  void BroadcastMessage_ChangeOrientation();

  bool IsOpen() const { return Switch && Switch->activeSelf(); }

  WX_MESSAGES(WX_Slide_GameFailed, {"ShowPopup", &WX_Slide_GameFailed::ShowPopupMsg},
              {"BroadcastMessage_ChangeOrientation", &WX_Slide_GameFailed::BroadcastMessage_ChangeOrientation})

 private:
  void ShowPopupMsg() { ShowPopup(); }
  engine::Routine ShowPopup_Complete_Coroutine();
  engine::RoutineHandle closing_;
};
