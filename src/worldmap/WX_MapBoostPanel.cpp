/*
 * Lets the map's stage popup use the stage's boost panel. WX_PanelStagePopupBoosts builds the
 * panel and forwards calls to it, while WX_MapBoostHost is the host given to the panel and passes
 * its requests on to the economy's popups.
 */
#include "worldmap/WX_MapBoostPanel.h"

#include "clearing/WX_BoostsBuyManager.h"
#include "economy/PopupLoginFacebook.h"
#include "economy/WalletShops.h"
#include "platform/base/Log.h"
#include "stage/WX_BoostPanelView.h"

void WX_MapBoostHost::RefreshCoinCounter() {
  if (economy_.coinShop && economy_.coinShop->mUI_Coin) economy_.coinShop->mUI_Coin->ResetCount();
}
void WX_MapBoostHost::ShowCoinShop() {
  if (economy_.coinShop) economy_.coinShop->ShowPopUp();
}
void WX_MapBoostHost::ShowAskBonusMoves() { spdlog::info("bonus moves: no friend picker in this build"); }
void WX_MapBoostHost::ShowLoginSuggestion() {
  if (economy_.loginPrompt)
    economy_.loginPrompt->ShowPopup([] { spdlog::info("social login: not available in guest play"); });
}

WX_PanelStagePopupBoosts::WX_PanelStagePopupBoosts(engine::GameObject* startView, const EconomySet& economy)
    : host_(economy) {
  // Build takes host_, so host_ has to be set in the initialiser list, before this body runs.
  panel_ = WX_BoostPanelView::Build(startView, {0, -10, 0}, host_);
  panel_->gameObject()->SetLocalScale({0.88f, 0.88f, 1});
}

void WX_PanelStagePopupBoosts::Managed_Start() { panel_->Managed_Start(); }
void WX_PanelStagePopupBoosts::SetItemView() { panel_->SetItemView(); }
// Boosts are numbered from 1 to 3, and another number buys nothing. The NoSound_ handlers are used
// in place of a click.
void WX_PanelStagePopupBoosts::BuyRememberedSilently(int boost) {
  switch (boost) {
    case 1: panel_->NoSound_Click_Item1_MagicJubbet(false); break;
    case 2: panel_->NoSound_Click_Item2_ExtraMoves(false); break;
    case 3: panel_->NoSound_Click_Item3_DoublePoints(false); break;
    default: break;
  }
}
bool WX_PanelStagePopupBoosts::IsBought(int boost) const { return panel_->IsBuy(boost); }
void WX_PanelStagePopupBoosts::RefundItem_ForClosePopup() { panel_->RefundItem_ForClosePopup(); }
