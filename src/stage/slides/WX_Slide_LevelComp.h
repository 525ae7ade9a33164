#pragma once
// The cleared stage: the stars earned, the score counting up from 0 in 40
// steps over 2 s and five fireworks. The clear manager closes it; the closed
// callback goes back to the map.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/TextMesh.h"

class WX_Slide_LevelComp : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;
  static constexpr int CountSteps = 40;
  static constexpr float StepSeconds = 0.05f;

  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Img_star01_empty, Img_star02_empty, Img_star03_empty;
  engine::ObjectRef Img_star01_full, Img_star02_full, Img_star03_full;
  engine::ComponentRef<engine::TextMesh> Label_Score;
  engine::ComponentRef<engine::Animator> LevelCompleteScoreAnim;
  engine::ObjectRef Ani_fireWork[5];
  engine::ObjectRef Main, Switch;

  void Managed_Start();
  void ShowPopup(WX_CallBackDelegate callback);
  void ShowPopup();
  void TweenComplete();
  void ClosePopup();
  void CloseTweenComplete();
  void Click_GotoStore() {}
  void BroadcastMessage_ChangeOrientation();

  bool IsOpen() const { return Switch && Switch->activeSelf(); }
  // Step i (0 to 39) of the count-up: the score's share, truncated.
  static std::string CountUpText(long long score, int step);

  WX_MESSAGES(WX_Slide_LevelComp, {"ClosePopup", &WX_Slide_LevelComp::ClosePopup},
              {"BroadcastMessage_ChangeOrientation", &WX_Slide_LevelComp::BroadcastMessage_ChangeOrientation})

 private:
  void Open(WX_CallBackDelegate callback, bool withSound);
  engine::Routine TweenComplete_Coroutine();
  engine::Routine StartFireWorks();
  void SetText(const std::string& s);
  engine::RoutineHandle counting_, fireworks_;
};
