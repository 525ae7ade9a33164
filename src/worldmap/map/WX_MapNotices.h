#pragma once
// Two small notices of the map: the end of the map ("more stages are
// coming") and a pre-stage boost that the last clear unlocked.
#include <string>

#include "economy/popups/WX_CallBackDelegate.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

class WX_Popup_ComingSoon : public engine::Component {
 public:
  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Main, Switch;

  void ShowPopup() { ShowPopup(nullptr); }
  void ShowPopup(WX_CallBackDelegate callback);
  void ClosePopup();
  void CloseTweenComplete();
  bool IsOpen() const { return Switch && Switch->activeSelf(); }
};

class Popup_NewBoostUnlock : public engine::Component {
 public:
  // How long the coin labels take to count the gift in.
  static constexpr float kGiftCountSeconds = 1.0f;
  WX_CallBackDelegate mWX_CallBackDelegate;
  engine::ObjectRef Switch, Main;
  engine::ComponentRef<engine::Sprite> Img_item;
  engine::ComponentRef<engine::TextMesh> Label_ItemDesciption;
  engine::ObjectRef Check_1;
  engine::ComponentRef<engine::TextMesh> btn_OKText;
  // The coins given with the unlock, so the player sees where they came from.
  engine::ComponentRef<engine::TextMesh> Label_Gift;
  bool isFacebookAPI = false;

  void SetViews(const std::string& iId);
  // "+N coins", or nothing when the unlock gave none.
  void SetGift(int coins);
  void ShowPopup() { ShowPopup(nullptr); }
  void ShowPopup(WX_CallBackDelegate callback);
  void Click_Check();
  void Click_Close();
  void Click_Continue();
  void ClosePopup();
  void CloseTweenComplete();
  bool IsOpen() const { return Switch && Switch->activeSelf(); }
};
