#include "stage/slides/Slide_BombExplode.h"

#include "app/SyncManager.h"
#include "app/UserDataManager.h"
#include "app/WX_SoundManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "protocol/ExchangeRequests.h"
#include "stage/slides/Slide_NoMoreMoves.h"

void Slide_BombExplode::ShowPopup() { Open({}, true); }

void Slide_BombExplode::ShowPopup(WX_CallBackDelegate callback) { Open(std::move(callback), false); }

void Slide_BombExplode::Open(WX_CallBackDelegate callback, bool withRows) {
  WX_SoundManager::PlaySound_MissionContinue();
  SlideExchange::RefreshJewelLabel(mWX_UI_Ruby);
  if (withRows) SetClearCondition();
  SetItemView();
  mWX_CallBackDelegate = std::move(callback);
  closeType = 0;
  if (auto* s = Switch.get()) s->SetActive(true);
  SlidePanel::SlideIn(Main.get(), 900);
  SlideHooks::LogSlide("SlideShow", "Slide_BombExplode");
}

void Slide_BombExplode::SetClearCondition() {
  mRows.SetClearCondition(SlideHooks::Stage().Goals(), SlideHooks::Stage().CurrentScore(), 136.38f);
}

void Slide_BombExplode::SetItemView() {
  SlideExchange::RefreshJewelLabel(mWX_UI_Ruby);
  // The player's own booster counts, as on the no-more-moves slide.
  mItems.SetItemView();
}

void Slide_BombExplode::Click_Plus5Times() {
  auto price = SlideExchange::Price("14");
  if (!price) {
    spdlog::warn("Slide_BombExplode: no item 14 in the game data, no bomb turns to sell");
    return;
  }
  if (UserDataManager::Instance().Jewel() < *price)
    ShowNeedJewelPopup();
  else
    Protocol_Exchange_Jewel::Request("+5times", "14");
}

void Slide_BombExplode::Click_Plus5Moves() {
  auto price = SlideExchange::Price("15");
  if (!price) {
    spdlog::warn("Slide_BombExplode: no item 15 in the game data, no moves to sell");
    return;
  }
  if (UserDataManager::Instance().Jewel() < *price) {
    ShowNeedJewelPopup();
  } else {
    // The no-more-moves slide receives this kind of answer and adds the moves
    // (and the bomb turns); this slide closes only once it has.
    const int before = Slide_NoMoreMoves::AnswerCount();
    Protocol_Exchange_Jewel::Request("+5movesNoMoreMoves", "15");
    if (Slide_NoMoreMoves::AnswerCount() != before) ContinueAfterPurchase();
  }
  SlideHooks::LogClick("Slide_BombExplode", "Button_BuyExtraMoves");
}

void Slide_BombExplode::ShowNeedJewelPopup() { SlideHooks::Stage().ShowJewelShop(); }

void Slide_BombExplode::Response_Protocol_Exchange_Jewel(const std::any& answer) {
  auto jewel = SlideExchange::AnswerJewel(answer);
  if (!jewel) {
    spdlog::error("Slide_BombExplode: exchange answer without a jewel balance; nothing added");
    return;
  }
  UserDataManager::Instance().SetJewel(*jewel);
  SlideExchange::RefreshJewelLabel(mWX_UI_Ruby);
  if (SyncManager::CurrentGameState == SyncManager::DefCurrentGameState::Guest) SyncManager::SaveDeviceGameData();
  WX_GamePlayDatas::TimeJubbet_Current_ScoreCount += 5;
  SlideHooks::Stage().SetTimeJubbetTextCounts();
  ContinueAfterPurchase();
}

void Slide_BombExplode::ContinueAfterPurchase() {
  closeType = 2;
  ClosePopup();
}

void Slide_BombExplode::UseBooster(eIngameItem item, int type, const char* button) {
  if (SlideHooks::Stage().UseBoosterFromSlide(item, SlideBoosterFrom::BombExplode)) {
    SlideHooks::Stage().RemoveTouch("GameOver");
    SlideHooks::Stage().ClearAlreadyFail();
    closeType = type;
    ClosePopup();
  }
  SlideHooks::LogClick("Slide_BombExplode", button);
}

void Slide_BombExplode::Click_Hammer() { UseBooster(eIngameItem::Hammer, 3, "Button_UseHammer"); }
void Slide_BombExplode::Click_Wand() { UseBooster(eIngameItem::Wand, 4, "Button_UseWand"); }

void Slide_BombExplode::Close_ForGameOver() {
  closeType = 1;
  ClosePopup();
}

void Slide_BombExplode::Add1Moves() { SlideHooks::Stage().Add1Moves(); }

void Slide_BombExplode::ClosePopup() {
  SlidePanel::PutAt(Main.get(), -900);
  CloseTweenComplete();
  SlideHooks::LogSlide("SlideClose", "Slide_BombExplode");
}

void Slide_BombExplode::CloseTweenComplete() {
  if (auto* s = Switch.get()) s->SetActive(false);
  if (mWX_CallBackDelegate) {
    auto cb = mWX_CallBackDelegate;
    cb();
  }
  if (closeType == 2) {
    SlideHooks::Stage().RemoveTouch("GameOver");
    SlideHooks::Stage().ClearAlreadyFail();
  } else if (closeType == 1) {
    SlideHooks::EndStageFailed(-3);
  }
}

void Slide_BombExplode::BroadcastMessage_ChangeOrientation() { gameObject()->SetLocalScale({1, 1, 1}); }
