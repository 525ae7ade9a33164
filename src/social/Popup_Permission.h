#pragma once
// Asks a logged-in player who has not granted the friend-list permissions to
// grant them before a friend picker opens. Later and cancel close it; "add
// friends now" runs the yes step, which closes it once they are granted.
#include "economy/popups/PopupLoginFacebook.h"

class Popup_Permission : public PopupWithYesStep {
 public:
  static constexpr const char* ObjectName = "Popup_Permission";

  WX_CallBackDelegate NoCallback;  // nothing sets it

  void ClickLaterButton() { Later(); }
  void ClickCancleButton() { Later(); }
  void ClickAddFriendsNowButton() { Yes(); }
};
