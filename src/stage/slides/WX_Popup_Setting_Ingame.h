#pragma once
// The stage's pause and settings popup, opened by the back key: continue,
// quit (result code 2), retry (code 3: back into the same stage) and the
// music, effects and notification switches, each saved at once. While it is
// open the stage stands still (time scale 0) and a screen-wide blocker
// keeps touches off the board. Comes in from the right.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

class WX_Popup_Setting_Ingame : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;
  static constexpr const char* PauseLock = "GamePlay_PopUp_GamePause";

  engine::ObjectRef Switch, Main;
  bool isPopUpOpen = false;
  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef btn_SoundOn, btn_SoundOff, btn_EffectOn, btn_EffectOff, btn_PurchaseOn, btn_PurchaseOff;

  void Managed_Start();
  // Opens only while the stage is idle (no line, clear, fall or end parade)
  // and the popup is closed; the click plays in every case.
  void ShowPopup_Force();
  void ShowPopup();
  void ShowPopup(WX_CallBackDelegate callback);
  void ClickContinue();
  void ClickExit();
  void Click_Retry();
  void Click_Sound_On();
  void Click_Sound_Off();
  void Click_Effect_On();
  void Click_Effect_Off();
  void Click_PurchaseOn();
  void Click_PurchaseOff();
  void ClosePopup();
  void CloseTweenComplete();
  void SetButtons();
  void BroadcastMessage_ChangeOrientation();

  bool IsPaused() const { return paused_; }
  // The back key while the stage scene is current (the stage controller's
  // per-frame step).
  static void CheckAndroidBackKey();

  void OnDestroy() override { Resume(); }

  WX_MESSAGES(WX_Popup_Setting_Ingame, {"ShowPopup_Force", &WX_Popup_Setting_Ingame::ShowPopup_Force},
              {"ClickContinue", &WX_Popup_Setting_Ingame::ClickContinue},
              {"ClickExit", &WX_Popup_Setting_Ingame::ClickExit},
              {"Click_Retry", &WX_Popup_Setting_Ingame::Click_Retry},
              {"BroadcastMessage_ChangeOrientation", &WX_Popup_Setting_Ingame::BroadcastMessage_ChangeOrientation})

 private:
  void Open();
  void Pause();
  void Resume();
  bool paused_ = false;
  float savedScale_ = 1;
};

// Calls CheckAndroidBackKey every frame, until the stage controller does.
class WX_Popup_Setting_Ingame_BackKey : public engine::Component {
 public:
  void Update() override { WX_Popup_Setting_Ingame::CheckAndroidBackKey(); }
};
