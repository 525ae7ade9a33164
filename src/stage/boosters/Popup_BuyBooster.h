#pragma once
// Sells three uses of one in-game booster for jewels. A booster button with
// no uses left opens it; the purchase goes through the jewel exchange, and
// its answer, sent to the object "Popup_BuyBooster", books the uses,
// refreshes the three buttons and closes the popup. It never switches the
// booster on: the player presses the button again.
#include <any>

#include "clearing/boosts/WX_BoosterRules.h"
#include "economy/popups/PopupBase.h"
#include "platform/toolkit/Sprite.h"
#include "platform/toolkit/TextMesh.h"

class WX_BT_Itm_Booster;
class JewelShop;

class Popup_BuyBooster : public PopupBase {
 public:
  static constexpr const char* ObjectName = "Popup_BuyBooster";

  engine::ComponentRef<engine::Sprite> img_item;
  engine::ComponentRef<engine::TextMesh> Label_ItemCount, Label_ItemName, Label_ItemDesciption;
  WX_BT_Itm_Booster* mWX_BT_Itm_swap = nullptr;
  WX_BT_Itm_Booster* mWX_BT_Itm_wand = nullptr;
  WX_BT_Itm_Booster* mWX_BT_Itm_hammer = nullptr;
  engine::ComponentRef<engine::TextMesh> mWX_UI_Ruby;  // the stage's jewel balance
  JewelShop* mPopUp_Ruby = nullptr;
  int itemType = 5;

  void ShowPopup_MagicHammer();
  void ShowPopup_MagicWand();
  void ShowPopup_MagicClock();
  void ShowPopup_For(WX_Booster b);
  using PopupBase::ShowPopup;
  void ShowPopup() override;
  void Click_Buy();
  void ShowNeedJewelPopup();
  void Response_Protocol_Exchange_Jewel(const std::any& answer);
  void Click_Close();
  void ClosePopup() override;
  void BroadcastMessage_ChangeOrientation() override;

  WX_MESSAGES_DERIVED(Popup_BuyBooster, PopupBase,
                      {"Response_Protocol_Exchange_Jewel", &Popup_BuyBooster::Response_Protocol_Exchange_Jewel},
                      {"ClosePopup", &Popup_BuyBooster::ClosePopupMsg},
                      {"Click_Buy", &Popup_BuyBooster::Click_Buy},
                      {"Click_Close", &Popup_BuyBooster::Click_Close})

  // The picture, name and description of each booster as the popup shows them.
  struct Offer {
    int itemType;
    const char* sprite;
    const char* name;
    const char* description;
    const char* exchangeTarget;
  };
  static const Offer& OfferFor(WX_Booster b);

 private:
  void ClosePopupMsg() { ClosePopup(); }
  void RefreshJewelLabel();
};
