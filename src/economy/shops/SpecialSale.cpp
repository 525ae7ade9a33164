/*
 * Decides when the special offer's popup may open, fills it and sells its bundle. The offer and
 * its window are looked up anew at each check, because the window can close while the popup is up.
 * Buying takes two steps: ClickButtonBuy registers the popup with the store and asks for the
 * purchase, then BuyItem sends the bundle's request and closes the popup when that is answered.
 */
#include "economy/shops/SpecialSale.h"

#include <cstdlib>

#include "app/EventWindow.h"
#include "app/progress/GamePlayDatasLink.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "app/records/WOBBLIX.h"
#include "board/WX_GamePlayDatas.h"
#include "economy/shops/WalletShops.h"
#include "protocol/PurchaseRequests.h"
#include "services/IapManager.h"

namespace {

// Null when either the tree or its offer is absent. The pointer leads into the tree, which can be
// replaced, so fetch it anew instead of keeping it.
const WX_SPECIAL_OFFER* Offer() {
  const WOBBLIX* tree = GamePlayDatasLink::Tree();
  return tree && tree->SPECIAL_OFFER ? &*tree->SPECIAL_OFFER : nullptr;
}

int LevelOf(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

// ---- the popup --------------------------------------------------------------

int PopupSepcialSummerSale::mGameFailCount = 0;

bool PopupSepcialSummerSale::IsExistEventElement() { return Offer() != nullptr; }

bool PopupSepcialSummerSale::IsOfferOpen() {
  const WX_SPECIAL_OFFER* offer = Offer();
  return offer && EventWindow::FromTexts(offer->start_date.value_or(""), offer->end_date.value_or("")).IsOpen();
}

bool PopupSepcialSummerSale::CheckConditionCommon() {
  return GameUtility::IsInternetReachable() && IsOfferOpen() &&
         UserDataManager::Instance().GameLevel() >= LevelOf(mStartShowPopupLevel);
}

// At exactly level 25 it returns true without touching the count. Above that, a result other than
// -1 leaves the count alone, while the first and second -1 return false and the third returns true
// and restarts at 0. Results that fail the common check are not counted.
bool PopupSepcialSummerSale::CheckConditionAfterGame() {
  if (!CheckConditionCommon()) return false;
  if (std::to_string(UserDataManager::Instance().GameLevel()) == mStartShowPopupLevel) return true;
  if (WX_GamePlayDatas::Is_Success_GamePlay != -1) return false;
  if (++mGameFailCount < mGameFailCountForShowPopup) return false;
  mGameFailCount = 0;
  return true;
}

void PopupSepcialSummerSale::ShowPopup(WX_CallBackDelegate callback) {
  const WX_SPECIAL_OFFER* offer = Offer();
  if (!offer) return;
  if (!IsOfferOpen()) {
    spdlog::info("special sale: the offer's window is not open; the popup stays shut");
    if (auto* b = ButtonSepcialSaleScript.get()) b->SetButtonState();
    return;
  }
  // Both dates are stored first because the remaining time is worked out from these members.
  StartDate = offer->start_date.value_or("");
  EndDate = offer->end_date.value_or("");
  if (auto* t = TextReaminEventTime.get())
    t->SetText(RemainText(GameUtility::GetRemainTime(StartDate, EndDate).count()));
  if (auto* b = ButtonSepcialSaleScript.get()) b->SetButtonState();
  if (auto* coin = UICoin.get()) coin->ResetCount();
  PopupEventBase::ShowPopup(std::move(callback));
}

void PopupSepcialSummerSale::ClosePopup() { PopupEventBase::ClosePopup(); }

void PopupSepcialSummerSale::ClickButtonBuy() {
  WX_SoundManager::PlaySound_ButtonClick();
  // Opened inside the window, the sale may have ended since.
  if (!IsOfferOpen()) {
    spdlog::info("special sale: the offer's window closed; nothing is sold");
    if (auto* t = TextReaminEventTime.get()) t->SetText(EndedText);
    if (auto* b = ButtonSepcialSaleScript.get()) b->SetButtonState();
    return;
  }
  auto* store = UnibillInappManager::GetInstance();
  if (!store) {
    spdlog::error("special sale: no UnibillInappManager to buy through");
    return;
  }
  // The bundle costs its price: its request goes out once the store took it.
  store->PopupSepcialSummerSaleScript = this;
  // The store gets only an id here and reaches the popup through the target set above, which must
  // therefore come first.
  store->PurchaseItem(purchaseItemId);
}

// Withdraws the popup only if it is still the registered target, so one registered later keeps its
// place.
void PopupSepcialSummerSale::OnDestroy() {
  if (auto* store = UnibillInappManager::GetInstance(); store && store->PopupSepcialSummerSaleScript == this)
    store->PopupSepcialSummerSaleScript = nullptr;
}

// The answer may arrive after the popup is destroyed, so the callback checks a reference instead
// of using this.
void PopupSepcialSummerSale::BuyItem() {
  engine::ComponentRef<PopupSepcialSummerSale> self(this);
  ProtocolBuySummerPack::Request([self] {
    auto* p = self.get();
    if (!p) return;
    if (auto* coin = p->UICoin.get()) coin->ResetCount();
    p->ClosePopup();
  });
}
