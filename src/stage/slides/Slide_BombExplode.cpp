#include "stage/slides/Slide_BombExplode.h"

#include "app/SyncManager.h"
#include "app/UserDataManager.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "protocol/ExchangeRequests.h"
#include "stage/slides/Slide_NoMoreMoves.h"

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
