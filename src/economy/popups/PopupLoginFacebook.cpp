/*
 * The base popup opens with an empty closed callback; the caller's step is kept beside it for the
 * yes press.
 */
#include "economy/popups/PopupLoginFacebook.h"

#include "app/ui/WX_SoundManager.h"

void PopupWithYesStep::ShowPopup(WX_CallBackDelegate yesCallback) {
  PopupBase::ShowPopup(WX_CallBackDelegate{});
  YesCallback = std::move(yesCallback);
}

void PopupLoginFacebook::ShowPopup(WX_CallBackDelegate yesCallback, const std::string& gain) {
  if (auto* t = Label_Info.get()) t->SetText(gain);
  ShowPopup(std::move(yesCallback));
}

void PopupWithYesStep::Later() {
  WX_SoundManager::PlaySound_ButtonClick();
  ClosePopup();
}

void PopupWithYesStep::Yes() {
  WX_SoundManager::PlaySound_ButtonClick();
  if (YesCallback) {
    // A copy runs, so a step that replaces YesCallback does not destroy itself.
    auto step = YesCallback;
    step();
  }
}
