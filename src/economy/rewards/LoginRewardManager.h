#pragma once
// The free-jewel event's two popups as an entry of the map's queue: a
// guest's invitation (at most once a day when silenced with its check box)
// and a logged-in player's reward while the server's event flag is on.
#include <functional>
#include <string>

#include "economy/shops/ShopPopup.h"

class LoginRewardManager;

class Popup_FreeJewelEvent : public ShopPopup {
 public:
  engine::ObjectRef Check_1;
  LoginRewardManager* mLoginRewardManager = nullptr;

  void ShowPopup();
  void ClosePopup();
  void CloseTweenComplete();
  void Click_BT_Login();
  void Click_Check();
};

class Popup_FreeJewelEvent_reward : public ShopPopup {
 public:
  LoginRewardManager* mLoginRewardManager = nullptr;
  void ShowPopup();
  void ClosePopup();
  void CloseTweenComplete();
};

class LoginRewardManager : public engine::Component {
 public:
  using WX_CallBackDelegate = std::function<void()>;
  WX_CallBackDelegate mWX_CallBackDelegate;
  Popup_FreeJewelEvent* mPopup_FreeJewelEvent = nullptr;
  Popup_FreeJewelEvent_reward* mPopup_FreeJewelEvent_reward = nullptr;

  void CheckPopUp(WX_CallBackDelegate callback);
  void RunFacebookLogic();
  void RunGuestLogic();
  void EndLogic();
  static std::string GetGuestEventRewardTime();
  static void SetGuestEventRewardTime();
};
