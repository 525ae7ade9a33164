#include "stage/slides/Slide_BombExplode.h"

#include "app/progress/SyncManager.h"
#include "board/WX_GamePlayDatas.h"
#include "stage/slides/Slide_NoMoreMoves.h"

void Slide_BombExplode::Click_Plus5Times() { RequestExchange("14", "+5times", "bomb turns"); }

void Slide_BombExplode::Click_Plus5Moves() {
  // The no-more-moves slide receives this kind of answer and adds the moves
  // (and the bomb turns); this slide closes only once it has.
  const int before = Slide_NoMoreMoves::AnswerCount();
  const Exchange asked = RequestExchange("15", "+5movesNoMoreMoves", "moves");
  if (asked == Exchange::NoItem) return;
  if (asked == Exchange::Requested && Slide_NoMoreMoves::AnswerCount() != before) ContinueAfterPurchase();
  SlideHooks::LogClick("Slide_BombExplode", "Button_BuyExtraMoves");
}

void Slide_BombExplode::Response_Protocol_Exchange_Jewel(const std::any& answer) {
  if (!TakeJewelAnswer(answer)) return;
  if (SyncManager::PlaysOnDevice()) SyncManager::SaveDeviceGameData();
  WX_GamePlayDatas::TimeJubbet_Current_ScoreCount += 5;
  SlideHooks::Stage().SetTimeJubbetTextCounts();
  ContinueAfterPurchase();
}

void Slide_BombExplode::ContinueAfterPurchase() {
  closeType = 2;
  ClosePopup();
}
