/*
 * Fills and shows the purchase popup for one booster, then sends the jewel exchange and applies
 * its answer. ShowPopup_For stores the offer's itemType, and Click_Buy reads that number back to
 * know what is being sold, so the popup has to be filled before a buy click. The click itself
 * changes no balance and no item count: the new state comes in through
 * Response_Protocol_Exchange_Jewel.
 */
#include "stage/boosters/Popup_BuyBooster.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "economy/shops/JewelShop.h"
#include "platform/base/Log.h"
#include "protocol/ExchangeRequests.h"
#include "protocol/GuestAnswers.h"
#include "stage/boosters/WX_BT_Itm_Booster.h"
#include "stage/slides/SlideHooks.h"

// The numeric value of b picks the row, so the rows must keep the order of the enum and b must lie
// between 0 and 2.
const Popup_BuyBooster::Offer& Popup_BuyBooster::OfferFor(WX_Booster b) {
  static const Offer offers[3] = {
      {5, "boosters/magic_hammer_l", "Magic Hammer", "It can eliminate any jubbet\nor anobstacle of your choice.",
       "magic_hammer"},
      {6, "boosters/magic_wand_l", "Magic Wand",
       "The magic wand can pop all\nthe same colored jubbets of\nyour choice.", "magic_wand"},
      {7, "boosters/magic_clock_l", "Magic Finger", "It can switch the positions of\ntwo objects of your choice.",
       "magic_clock"},
  };
  return offers[static_cast<int>(b)];
}

void Popup_BuyBooster::ShowPopup_MagicHammer() { ShowPopup_For(WX_Booster::Hammer); }
void Popup_BuyBooster::ShowPopup_MagicWand() { ShowPopup_For(WX_Booster::Wand); }
void Popup_BuyBooster::ShowPopup_MagicClock() { ShowPopup_For(WX_Booster::Swap); }

void Popup_BuyBooster::ShowPopup_For(WX_Booster b) {
  const Offer& o = OfferFor(b);
  itemType = o.itemType;
  if (auto* s = img_item.get()) s->SetSprite(o.sprite);
  if (auto* l = Label_ItemCount.get()) l->SetText("3");
  if (auto* l = Label_ItemName.get()) l->SetText(o.name);
  if (auto* l = Label_ItemDesciption.get()) l->SetText(o.description);
  ShowPopup();
}

void Popup_BuyBooster::ShowPopup() {
  // The balance is written before the base class shows the popup, so it does not open with an old
  // number.
  RefreshJewelLabel();
  PopupBase::ShowPopup();
  SlideHooks::LogSlide("PopUpShow", "PopUp_BuyBooster");
}

void Popup_BuyBooster::RefreshJewelLabel() {
  if (auto* l = mWX_UI_Ruby.get()) l->SetText(std::to_string(UserDataManager::Instance().Jewel()));
}

void Popup_BuyBooster::Click_Buy() {
  WX_SoundManager::PlaySound_ButtonClick();
  // Turns the stored itemType back into a booster: 7 is the swap, 6 the wand, and every other
  // value, the initial 5 included, the hammer.
  const WX_Booster b = itemType == 7 ? WX_Booster::Swap : itemType == 6 ? WX_Booster::Wand : WX_Booster::Hammer;
  const char* iid = WX_BoosterRules::ItemId(b);
  if (const WX_ITEM* item = ProtocolTree::FindItem(GamePlayDatasLink::Tree(), iid)) {
    // A balance equal to the price is enough. At a price of 9, a player with 9 jewels sends the
    // request and one with 8 gets the jewel shop.
    if (UserDataManager::Instance().Jewel() < ParseLenient(item->price))
      ShowNeedJewelPopup();
    else
      Protocol_Exchange_Jewel::Request(OfferFor(b).exchangeTarget, iid);
  } else {
    spdlog::warn("Popup_BuyBooster: no item {} in the game data; nothing to sell", iid);
  }
  SlideHooks::LogClick("PopUp_BuyBooster", "Button_BuyItem");
}

void Popup_BuyBooster::ShowNeedJewelPopup() {
  if (mPopUp_Ruby)
    mPopUp_Ruby->ShowPopUp();
  else
    spdlog::error("Popup_BuyBooster: no jewel shop in the scene");
}

void Popup_BuyBooster::Response_Protocol_Exchange_Jewel(const std::any& answer) {
  // The pointer form of any_cast gives null for an answer of another type, so that case ends in
  // the same early return as an unreadable balance.
  const auto* a = std::any_cast<QUENLOR_Exchange_Jewel>(&answer);
  const auto jewel = a ? ParseStrict<int>(a->jewel) : std::nullopt;
  if (!jewel) {
    spdlog::error("Popup_BuyBooster: exchange answer without a jewel balance; nothing changed");
    return;
  }
  WX_SoundManager::PlaySound_BuyItemInGame();
  // The new item records must be in the tree before CheckItemView runs below, because the buttons
  // look their item up there.
  if (a->ITEMINFO)
    if (WOBBLIX* tree = GamePlayDatasLink::Tree()) tree->ITEMINFO = a->ITEMINFO;
  // The answer carries the resulting balance, not the price, so it replaces the old value and
  // nothing is subtracted here.
  UserDataManager::Instance().SetJewel(*jewel);
  for (auto* button : {mWX_BT_Itm_swap, mWX_BT_Itm_wand, mWX_BT_Itm_hammer})
    if (button) button->CheckItemView();
  RefreshJewelLabel();
  // Saved after both the item records and the balance have been updated, so the device copy holds
  // the two together.
  if (SyncManager::PlaysOnDevice()) SyncManager::SaveDeviceGameData();
  ClosePopup();
}

void Popup_BuyBooster::Click_Close() {
  WX_SoundManager::PlaySound_ButtonClick();
  ClosePopup();
}

void Popup_BuyBooster::ClosePopup() {
  PopupBase::ClosePopup();
  SlideHooks::LogSlide("PopUpClose", "PopUp_BuyBooster");
}

void Popup_BuyBooster::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }
