#pragma once
// The title's social buttons. BT_Facebook shows for a player who is not
// logged in while the internet is reachable: its click starts the client,
// logs in, or (logged in) asks for the game data. BT_Login and BT_LogOut on a
// settings popup pass their clicks to it: the login button as a play click,
// the logout button as a login-or-logout click, so that it does log out.
#include "platform/core/GameObject.h"
#include "platform/core/messages/Messages.h"

class BT_Facebook : public engine::Component {
 public:
  enum class FBConnectType { Login = 0, Not_Login = 1 };

  engine::ObjectRef Img;
  engine::ObjectRef mWX_Popup_Setting_Loader;

  void Start() override { CheckNotConnect(); }
  void OnApplicationPause(bool pauseStatus) override;
  void OnClick() override { Click_Button(); }

  void Click_Button();
  void Click_LoginLogout();
  void CheckNotConnect();
  void SetVisible(bool isView);
  void SetType(int type);

  WX_MESSAGES(BT_Facebook, {"SetVisible", &BT_Facebook::SetVisibleMessage}, {"SetType", &BT_Facebook::SetTypeMessage},
              {"Click_Button", &BT_Facebook::Click_Button})

 private:
  void SetVisibleMessage(const std::any& arg);
  void SetTypeMessage(const std::any&) { SetType(0); }
};

class BT_Login : public engine::Component {
 public:
  engine::ObjectRef Img;
  engine::ComponentRef<BT_Facebook> mBT_Facebook;
  void Click_Button();
  void SetVisible(bool isView);
};

class BT_LogOut : public BT_Login {
 public:
  void Click_Button();
};
