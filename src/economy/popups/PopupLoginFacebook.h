#pragma once
// The prompt a guest sees on pressing something that needs the social
// network: later closes it, login runs the caller's step and leaves it open.
#include <string>

#include "economy/popups/PopupBase.h"
#include "platform/toolkit/TextMesh.h"

// A popup with a yes step: opened with the step, later closes it, yes runs
// the step and leaves closing to it.
class PopupWithYesStep : public PopupBase {
 public:
  WX_CallBackDelegate YesCallback;

  using PopupBase::ShowPopup;
  // The callback given is the yes step; the closed callback stays empty.
  void ShowPopup(WX_CallBackDelegate yesCallback) override;

 protected:
  void Later();
  void Yes();
};

class PopupLoginFacebook : public PopupWithYesStep {
 public:
  // What logging in brings, as the player reads it on the prompt.
  engine::ComponentRef<engine::TextMesh> Label_Info;

  using PopupWithYesStep::ShowPopup;
  // The prompt saying what the player gets by logging in.
  void ShowPopup(WX_CallBackDelegate yesCallback, const std::string& gain);
  void ClickLaterButton() { Later(); }
  void ClickLoginButton() { Yes(); }
};
