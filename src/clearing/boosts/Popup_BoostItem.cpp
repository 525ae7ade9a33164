/*
 * Sells one boost for coins or a rewarded video and closes the popup once the boost's value turns
 * true. The click handlers only ask BoostManager to buy; the watch made in OnEnable notes the
 * change in closeNow_, and a later Update does the closing.
 */
#include "clearing/boosts/Popup_BoostItem.h"

#include "app/ui/WX_SoundManager.h"
#include "app/WX_Utils.h"
#include "clearing/boosts/WX_LobbyBoostHost.h"

void Popup_BoostItem::Start() {
  if (auto* t = _textCoin.get()) t->SetText(StringExt::NumToString(Price()));
  // Wraps both click handlers, so a click that lands while the bought popup is still closing
  // neither takes coins again nor starts a video.
  auto unbought = [this](void (Popup_BoostItem::*click)()) {
    return [this, click] {
      if (!BoostManager::Instance().GetState(_boost)) (this->*click)();
    };
  };
  if (auto* b = _btnAds.get()) ads_ = b->Subscribe(unbought(&Popup_BoostItem::OnClickAds), this);
  if (auto* b = _btnCoin.get()) coin_ = b->Subscribe(unbought(&Popup_BoostItem::OnClickCoin), this);
}

void Popup_BoostItem::OnEnable() {
  watch_ = BoostManager::Instance().GetProp(_boost).Subscribe([this](const bool& bought) { closeNow_ = bought; });
}

void Popup_BoostItem::Update() {
  // After the frame that showed it: the opening's slide-in must not undo
  // the close.
  if (!closeNow_) return;
  closeNow_ = false;
  if (mPopups) mPopups->CloseTarget(gameObject());
}

void Popup_BoostItem::OnClickCoin() {
  WX_SoundManager::PlaySound_ButtonClick();
  BoostManager::Instance().Buy(_boost, eBoostBuy::Coin);
}

void Popup_BoostItem::OnClickAds() {
  WX_SoundManager::PlaySound_ButtonClick();
  // Captures the boost and not this, so the reward does not depend on the popup still existing
  // when the video ends.
  if (mVideo) mVideo->ShowRewardAd([boost = _boost] { BoostManager::Instance().Buy(boost, eBoostBuy::Ads); });
}
