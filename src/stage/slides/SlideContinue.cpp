/*
 * Runs a "keep playing?" slide from opening to closing. Open refreshes the balance, prices and
 * slots, then slides the panel in. A way out stores its closeType before ClosePopup, which parks
 * the panel and runs CloseTweenComplete at once, where closeType decides what the stage does next.
 * A purchase has two halves: RequestExchange sends it, and TakeJewelAnswer books the balance the
 * answer states.
 */
#include "stage/slides/SlideContinue.h"

#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_SoundManager.h"
#include "platform/base/Log.h"
#include "protocol/ExchangeRequests.h"
#include "stage/slides/Slide_NoMoreMoves.h"

void SlideContinue::ShowPopup() { Open({}, true); }

void SlideContinue::ShowPopup(WX_CallBackDelegate callback) { Open(std::move(callback), false); }

// Without withRows the goal rows keep their last contents until SetClearCondition is called.
void SlideContinue::Open(WX_CallBackDelegate callback, bool withRows) {
  WX_SoundManager::PlaySound_MissionContinue();
  SlideExchange::RefreshJewelLabel(mWX_UI_Ruby);
  for (const SlidePrice& price : mPrices) SlideExchange::ShowPrice(price);
  if (withRows) SetClearCondition();
  SetItemView();
  mWX_CallBackDelegate = std::move(callback);
  closeType = 0;
  if (auto* s = Switch.get()) s->SetActive(true);
  SlidePanel::SlideIn(Main.get(), 900);
  SlideHooks::LogSlide("SlideShow", name_);
}

void SlideContinue::SetClearCondition() {
  mRows.SetClearCondition(SlideHooks::Stage().Goals(), SlideHooks::Stage().CurrentScore(), 136.38f);
}

void SlideContinue::SetItemView() {
  SlideExchange::RefreshJewelLabel(mWX_UI_Ruby);
  mItems.SetItemView();
}

void SlideContinue::ShowNeedJewelPopup() { SlideHooks::Stage().ShowJewelShop(); }

SlideContinue::Exchange SlideContinue::RequestExchange(const char* iid, const char* targetItem, const char* what) {
  auto price = SlideExchange::Price(iid);
  if (!price) {
    spdlog::warn("{}: no item {} in the game data, no {} to sell", name_, iid, what);
    return Exchange::NoItem;
  }
  // A balance equal to the price is enough. Nothing is deducted here; the balance changes when
  // TakeJewelAnswer reads the answer.
  if (UserDataManager::Instance().Jewel() < *price) {
    ShowNeedJewelPopup();
    return Exchange::ShortOfJewels;
  }
  Protocol_Exchange_Jewel::Request(targetItem, iid);
  return Exchange::Requested;
}

bool SlideContinue::TakeJewelAnswer(const std::any& answer) {
  auto jewel = SlideExchange::AnswerJewel(answer);
  if (!jewel) {
    spdlog::error("{}: exchange answer without a jewel balance; nothing added", name_);
    return false;
  }
  UserDataManager::Instance().SetJewel(*jewel);
  SlideExchange::RefreshJewelLabel(mWX_UI_Ruby);
  return true;
}

void SlideContinue::UseBooster(eIngameItem item, int type, const char* button) {
  // A refused booster leaves the slide open and only logs the click. Types 3 and 4 match no branch
  // of CloseTweenComplete, so RemoveTouch and ClearAlreadyFail are called here.
  if (SlideHooks::Stage().UseBoosterFromSlide(item, from_)) {
    SlideHooks::Stage().RemoveTouch("GameOver");
    SlideHooks::Stage().ClearAlreadyFail();
    closeType = type;
    ClosePopup();
  }
  SlideHooks::LogClick(name_, button);
}

void SlideContinue::Click_Hammer() { UseBooster(eIngameItem::Hammer, 3, "Button_UseHammer"); }
void SlideContinue::Click_Wand() { UseBooster(eIngameItem::Wand, 4, "Button_UseWand"); }

void SlideContinue::Close_ForGameOver() {
  closeType = 1;
  ClosePopup();
}

void SlideContinue::Add1Moves() { SlideHooks::Stage().Add1Moves(); }

void SlideContinue::ClosePopup() {
  SlidePanel::PutAt(Main.get(), -900);
  CloseTweenComplete();
  SlideHooks::LogSlide("SlideClose", name_);
}

void SlideContinue::CloseTweenComplete() {
  if (auto* s = Switch.get()) s->SetActive(false);
  if (mWX_CallBackDelegate) {
    // Called through a copy, so a callback that reopens the slide can replace the member without
    // destroying the function that is running. Reopening also sets closeType to 0, which then
    // skips both branches below.
    auto cb = mWX_CallBackDelegate;
    cb();
  }
  if (closeType == 2) {
    SlideHooks::Stage().RemoveTouch("GameOver");
    SlideHooks::Stage().ClearAlreadyFail();
  } else if (closeType == 1) {
    SlideHooks::EndStageFailed(giveUpCode_);
  }
}

void SlideContinue::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }
