#pragma once
// The lives shop (three packs for jewels, the friend ask, the free life by
// video) and the need-more-lives popup that offers the smallest pack.
#include <any>

#include "economy/shops/ShopPopup.h"
#include "platform/core/messages/Messages.h"
#include "platform/toolkit/TextMesh.h"

class HeartManager;
class PopUp_Ruby;
class WX_UI_Ruby;
class Popup_NeedMoreLives;

// What the shops need of the social side: the friend picker and the login
// suggestion shown to a guest. The scene that holds the shops provides it.
class ShopSocial {
 public:
  virtual ~ShopSocial() = default;
  virtual void AskFriendsForLives() = 0;
};

// The banner promotion that the need-more-lives popup shows when it closes
// with no lives left; the program joins it once at start-up.
class LivesPromotion {
 public:
  virtual ~LivesPromotion() = default;
  virtual void Click_Show() = 0;
  static void Join(LivesPromotion* promotion);
  static LivesPromotion* Joined();
};

class PopUp_Heart : public ShopPopup {
 public:
  static constexpr const char* ObjectName = "Popup_BuyLives";

  HeartManager* mHeartManager = nullptr;
  WX_UI_Ruby* mUI_Ruby = nullptr;
  engine::ObjectRef LifeShop001, LifeShop002, LifeShop003, Img_heart;
  Popup_NeedMoreLives* mPopup_NeedMoreLives = nullptr;
  PopUp_Ruby* mPopUp_Ruby = nullptr;
  ShopSocial* mSocial = nullptr;
  int addHeartType = 0;
  engine::ObjectRef BT_message, BT_Ad, BT_Ad_Disable;
  engine::ComponentRef<engine::TextMesh> Label_AdNum;

  void ShowPopUp();
  void ClosePopUp();
  void ClickItem_1();
  void ClickItem_2();
  void ClickItem_3();
  void BuyItem_1() { BuyItem(1); }
  void BuyItem_2() { BuyItem(2); }
  void BuyItem_3() { BuyItem(3); }
  void BuyItem(int pack);
  void ShowNeedJewelPopup();
  void Response_Protocol_Exchange_Jewel(const std::any& answer);
  void ClickAskFriends();
  void SetAds();
  int CheckDailyCountForAds();
  void ShowAds();
  void BroadcastMessage_ChangeOrientation();

  WX_MESSAGES(PopUp_Heart, {"ShowPopUp", &PopUp_Heart::ShowPopUp}, {"ClosePopUp", &PopUp_Heart::ClosePopUp},
              {"Response_Protocol_Exchange_Jewel", &PopUp_Heart::Response_Protocol_Exchange_Jewel},
              {"BroadcastMessage_ChangeOrientation", &PopUp_Heart::BroadcastMessage_ChangeOrientation})
};

class Popup_NeedMoreLives : public ShopPopup {
 public:
  PopUp_Heart* mPopUp_Heart = nullptr;
  PopUp_Ruby* mPopUp_Ruby = nullptr;
  engine::ObjectRef btn_LifeOn, btn_LifeOff;
  bool isShowPopUp = false;

  void ShowPopup();
  void ClosePopup();
  void CheckNotiButton();
  void ClickNotiButton();
  void Click_HeartBuy();
  void ShowNeedJewelPopup();
  void Click_AskFriends();
  void Click_GotoStore();
  void BroadcastMessage_ChangeOrientation();

  WX_MESSAGES(Popup_NeedMoreLives, {"ShowPopup", &Popup_NeedMoreLives::ShowPopup},
              {"ClosePopup", &Popup_NeedMoreLives::ClosePopup})
};
