#pragma once
// The map's social head-up buttons: the special shop, the
// message center with its count badge, the seasonal icon, and the buttons
// that close the social-login result popups, with the boxes those close.
// Some switch their own object off when made, so they do not show in guest
// play or out of season.
#include "platform/core/input/BoxCollider.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"
#include "social/FacebookManager.h"
#include "social/WX_Popup_MessageCenter.h"
#include "stage/boosters/WX_LobbyBoostsView.h"

class WorldMap_BT_SpecialShop : public engine::Component {
 public:
  engine::ComponentRef<PopUp_BoostShop> mPopUp_BoostShop;
  void ClickButton();
};

class BT_message : public engine::Component {
 public:
  engine::ComponentRef<engine::Sprite> mSprite;
  engine::ComponentRef<engine::BoxCollider> mBoxCollider;
  void SetActiveImg(bool isActive);
};

class WX_BT_Message_Count : public engine::Component, public WX_MessageBadge {
 public:
  engine::ComponentRef<BT_message> mBT_message;
  engine::ComponentRef<engine::Animator> Bt_Messgae_Animator;
  engine::ComponentRef<engine::TextMesh> mLabel;
  // What the badge reads for a number of messages: "99+" above 99.
  static std::string Text(std::size_t count);
  void SetTextLabel() override;
  void Start() override { SetTextLabel(); }
  // Back from a stage: what friends sent meanwhile shows.
  void OnEnable() override { SetTextLabel(); }
};

// Gone in guest play.
class BT_messageCenter : public engine::Component {
 public:
  void Awake() override;
};
class BT_SpecialShop : public engine::Component {
 public:
  void Awake() override;
};
// Gone while no Christmas event time is left.
class ChrismasIcon : public engine::Component {
 public:
  void Awake() override;
};

class BT_Close : public engine::Component {
 public:
  engine::ObjectRef FacebookLogin_Fail_PopUp;
  void ButtonClick();
};
class BT_Continue : public engine::Component {
 public:
  engine::ObjectRef FacebookLogin_Success_PopUp;
  void ButtonClick();
};

// The map's two login result boxes as the social login sees them: handed
// over while the map stands, each shown as a message box.
class WX_LoginResults : public engine::Component, public WX_LoginResultView {
 public:
  engine::ObjectRef FacebookLogin_Fail_PopUp, FacebookLogin_Success_PopUp;

  void Start() override;
  void OnDestroy() override;
  void ShowLoginFailed() override { Show(FacebookLogin_Fail_PopUp); }
  void ShowLoggedIn() override { Show(FacebookLogin_Success_PopUp); }

 private:
  static void Show(const engine::ObjectRef& box);
};
