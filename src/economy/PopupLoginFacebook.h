#pragma once
// The prompt a guest sees on pressing something that needs the social
// network: later closes it, login runs the caller's step and leaves it open.
#include "economy/PopupBase.h"

class PopupLoginFacebook : public PopupBase {
 public:
  WX_CallBackDelegate YesCallback;

  using PopupBase::ShowPopup;
  // The callback given is the yes step; the closed callback stays empty.
  void ShowPopup(WX_CallBackDelegate yesCallback) override;
  void ClickLaterButton();
  void ClickLoginButton();
};
