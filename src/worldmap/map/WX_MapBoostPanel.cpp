/*
 * Puts the boost panel into the stage popup and adds a lock to each of its three coin boosts. The
 * constructor builds the panel with the host, then finds each slot by its numbered name and gives
 * it a tooltip listener and a hidden lock. SetLocked later swaps price for lock, and the buy path
 * reads the same flag. The other calls go straight to the panel, while the panel's own requests
 * for coins, friends or login come back through the host.
 */
#include "worldmap/map/WX_MapBoostPanel.h"

#include "app/ui/WX_SoundManager.h"
#include "clearing/boosts/WX_BoostsBuyManager.h"
#include "economy/popups/PopupKit.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/toolkit/Clickable.h"
#include "economy/popups/PopupLoginFacebook.h"
#include "economy/shops/WalletShops.h"
#include "platform/base/Log.h"
#include "social/FacebookManager.h"
#include "social/WX_FriendPicker.h"
#include "stage/boosters/WX_BoostPanelView.h"
#include "worldmap/map/WX_ToolTipManager.h"

void WX_MapBoostHost::RefreshCoinCounter() {
  if (economy_.coinShop && economy_.coinShop->mUI_Coin) economy_.coinShop->mUI_Coin->ResetCount();
}
void WX_MapBoostHost::ShowCoinShop() {
  if (economy_.coinShop) economy_.coinShop->ShowPopUp();
}
void WX_MapBoostHost::ShowAskBonusMoves() {
  // The picker is looked up by object name at each call, so the host holds no pointer to it;
  // without one the request is only logged.
  auto* go = engine::GameObject::Find(WX_Popup_AskBonusMoves::ObjectName);
  if (auto* picker = go ? go->GetComponent<WX_Popup_AskBonusMoves>() : nullptr) picker->ShowPopup();
  else spdlog::warn("bonus moves: no friend picker on the map");
}

void WX_MapBoostHost::ShowLoginSuggestion() {
  FacebookManager::OfferLogin(economy_.loginPrompt, "Log in to ask your friends for bonus moves!");
}

WX_PanelStagePopupBoosts::WX_PanelStagePopupBoosts(engine::GameObject* startView, const EconomySet& economy,
                                                   WX_ToolTipManager* tips)
    : host_(economy) {
  panel_ = WX_BoostPanelView::Build(startView, {0, -10, 0}, host_);
  panel_->gameObject()->SetLocalScale({0.88f, 0.88f, 1});
  engine::GameObject* root = panel_->gameObject();
  // The listeners hold this ref rather than the raw pointer and test it on each tap, so a tap
  // after the manager is gone does nothing.
  engine::ComponentRef<WX_ToolTipManager> tipsRef = tips;
  for (int k = 1; k <= 3; ++k) {
    const std::string n = "0" + std::to_string(k);
    Row& row = rows_[k - 1];
    auto* slot = root->FindChild("Item" + n);
    // A missing slot leaves the row's refs empty, which SetLocked checks for.
    if (!slot) continue;
    row.slot = slot;
    row.coin = root->FindChild("Coin" + n);
    row.price = root->FindChild("Label_ItemPrice" + n);
    auto tip = [tipsRef, k] {
      if (auto* t = tipsRef.get()) {
        if (k == 1) t->Click_MagicJubbets();
        if (k == 2) t->Click_ExtraMoves();
        if (k == 3) t->Click_DoublePoints();
      }
    };
    if (auto* c = slot->GetComponent<engine::Clickable>()) c->AddListener(tip);
    row.lock = PopupKit::Spr(slot, "Lock" + n + "_Locked", "icons/Icon_Lock", {56, 56}, {0, 0, -0.4f});
    // Over the slot while locked: a tap says which level unlocks the boost.
    auto* button = PopupKit::Obj(slot, "Btn_Lock" + n, {0, 0, -0.5f});
    button->AddComponent<engine::BoxCollider>(engine::Vec2{110, 110});
    // SetLocked turns off the slot's own Clickable, so this button carries the same tip to keep a
    // locked slot answering taps.
    button->AddComponent<engine::Clickable>()->AddListener([tip] {
      WX_SoundManager::PlaySound_ButtonClick();
      tip();
    });
    row.lockButton = button;
    // Matches the row's locked flag, which starts false.
    row.lock->SetActive(false);
    button->SetActive(false);
  }
  if (tips) {
    tips->Item_A = rows_[0].slot;
    tips->Item_B = rows_[1].slot;
    tips->Item_C = rows_[2].slot;
  }
}

// Boosts count from 1 and rows from 0, so boost 3 is rows_[2]; other numbers are ignored. The flag
// is kept even if the slot is missing, so IsLocked still answers.
void WX_PanelStagePopupBoosts::SetLocked(int boost, bool locked) {
  if (boost < 1 || boost > 3) return;
  Row& row = rows_[boost - 1];
  row.locked = locked;
  if (auto* slot = row.slot.get())
    if (auto* c = slot->GetComponent<engine::Clickable>()) c->SetInteractable(!locked);
  for (const auto* o : {&row.lock, &row.lockButton})
    if (auto* g = o->get()) g->SetActive(locked);
  for (const auto* o : {&row.coin, &row.price})
    if (auto* g = o->get()) g->SetActive(!locked);
}

// A number outside 1 to 3 reads as not locked; BuyRememberedSilently then drops it in its default
// case.
bool WX_PanelStagePopupBoosts::IsLocked(int boost) const { return boost >= 1 && boost <= 3 && rows_[boost - 1].locked; }

void WX_PanelStagePopupBoosts::Managed_Start() { panel_->Managed_Start(); }
void WX_PanelStagePopupBoosts::SetItemView() { panel_->SetItemView(); }
void WX_PanelStagePopupBoosts::BuyRememberedSilently(int boost) {
  // Not for sale below its level, remembered or not.
  if (IsLocked(boost)) return;
  switch (boost) {
    case 1: panel_->NoSound_Click_Item1_MagicJubbet(false); break;
    case 2: panel_->NoSound_Click_Item2_ExtraMoves(false); break;
    case 3: panel_->NoSound_Click_Item3_DoublePoints(false); break;
    default: break;
  }
}
bool WX_PanelStagePopupBoosts::IsBought(int boost) const { return panel_->IsBuy(boost); }
void WX_PanelStagePopupBoosts::RefundItem_ForClosePopup() { panel_->RefundItem_ForClosePopup(); }
