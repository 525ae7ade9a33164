#pragma once
// The title's buttons. Play and guest enter the game as a guest: the mode and
// the soft cover in one frame, the local game-data answer and the move to the
// map in the next.
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"
#include "platform/core/time/Routine.h"

class SyncManagerComponent;

class WX_TitleEntryButton : public engine::Component {
 public:
  engine::ComponentRef<SyncManagerComponent> mSyncManager;

  void Start() override;
  // The local game-data answer: stored progress reconciled with the balances,
  // then the move to the map.
  void WX_Protocol_GameInfo_Response();

  WX_MESSAGES(WX_TitleEntryButton,
              {"WX_Protocol_GameInfo_Response", &WX_TitleEntryButton::WX_Protocol_GameInfo_Response})

 protected:
  void EnterAsGuest();

 private:
  engine::Routine GuestRoutine();
};

class BT_Play : public WX_TitleEntryButton {
 public:
  void Click_Button();
  void Click_GuestMode();
  void OnClick() override { Click_Button(); }
};

class BT_Guest : public WX_TitleEntryButton {
 public:
  void Click_GuestMode();
  void OnClick() override { Click_GuestMode(); }
};

class BT_Setting : public engine::Component {
 public:
  engine::ObjectRef Img;
  // The title's settings popup, opened by the named message "ShowPopup".
  engine::ObjectRef mWX_Popup_Setting_Loader;

  void ClickButton();
  void SetVisible(bool isView);
  void OnClick() override { ClickButton(); }
};
