#include "economy/PopupLoginFacebook.h"

#include "app/WX_SoundManager.h"

void PopupLoginFacebook::ShowPopup(WX_CallBackDelegate yesCallback) {
  PopupBase::ShowPopup(WX_CallBackDelegate{});
  YesCallback = std::move(yesCallback);
}

void PopupLoginFacebook::ClickLaterButton() {
  WX_SoundManager::PlaySound_ButtonClick();
  ClosePopup();
}

void PopupLoginFacebook::ClickLoginButton() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (YesCallback) {
    auto step = YesCallback;
    step();
  }
}
