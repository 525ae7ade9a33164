#pragma once
// The social popups of a scene: the four friend pickers, the permission
// popup and, on the map, the message center; and what the shops ask of the
// social side (the lives picker, or the login prompt for a guest).
#include "economy/EconomyScene.h"
#include "economy/lives/LivesShop.h"

class WX_Popup_AskLives;
class WX_Popup_AskKeys;
class WX_Popup_AskBonusMoves;
class WX_Popup_InviteFriends;
class Popup_Permission;
class WX_Popup_MessageCenter;
class WX_SocialAsks;

struct SocialSet {
  WX_Popup_AskLives* askLives = nullptr;
  WX_Popup_AskKeys* askKeys = nullptr;
  WX_Popup_AskBonusMoves* askBonusMoves = nullptr;
  WX_Popup_InviteFriends* invite = nullptr;
  Popup_Permission* permission = nullptr;
  WX_Popup_MessageCenter* messageCenter = nullptr;  // on the map only
  WX_SocialAsks* asks = nullptr;
};

// The shops' ask for lives: a logged-in player gets the permission check and
// the lives picker, a guest the login prompt.
class WX_SocialAsks : public engine::Component, public ShopSocial {
 public:
  PopupLoginFacebook* loginPrompt = nullptr;
  WX_Popup_AskLives* askLives = nullptr;
  void AskFriendsForLives() override;
  // The login prompt for a guest, for lives; its yes step logs in.
  void SuggestLogin();
};

struct SocialScene {
  static constexpr float PickersZ = -70;
  struct Options {
    bool messageCenter = false;
  };
  // Builds the popups under root and hands the shops their social side.
  static SocialSet Build(engine::GameObject* root, PopupMapLock& lock, EconomySet& economy, Options options);
};
