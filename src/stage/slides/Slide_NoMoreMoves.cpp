/*
 * Sells five moves for jewels when the stage has run out of them, and holds the price and balance
 * helpers that other slides share. A click only sends the exchange request; the answer comes back
 * later as a message. Once it is accepted, the moves are added one at a time by a routine while
 * the slide closes.
 */
#include "stage/slides/Slide_NoMoreMoves.h"

#include "app/progress/GamePlayDatasLink.h"
#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/WX_Utils.h"
#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/RecordValue.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/base/Log.h"
#include "protocol/ExchangeRequests.h"
#include "protocol/GuestAnswers.h"

std::optional<int> SlideExchange::AnswerJewel(const std::any& answer) {
  // The pointer form of any_cast yields null for an answer of another type instead of throwing, so
  // a foreign answer ends as no value.
  if (const auto* a = std::any_cast<QUENLOR_Exchange_Jewel>(&answer)) return ParseStrict<int>(a->jewel);
  return std::nullopt;
}

std::optional<int> SlideExchange::Price(const char* iid) {
  const WX_ITEM* item = ProtocolTree::FindItem(GamePlayDatasLink::Tree(), iid);
  if (!item) return std::nullopt;
  return ParseLenient(item->price);
}

void SlideExchange::RefreshJewelLabel(const engine::ComponentRef<engine::TextMesh>& label) {
  if (auto* l = label.get()) l->SetText(StringExt::NumToString(UserDataManager::Instance().Jewel()));
}

void SlideExchange::ShowPrice(const SlidePrice& price) {
  auto* l = price.label.get();
  if (!l) return;
  const auto jewels = Price(price.iid.c_str());
  l->SetText(jewels ? StringExt::NumToString(*jewels) : std::string());
}

void Slide_NoMoreMoves::Click_Plus5Moves() {
  RequestExchange("15", "+5movesNoMoreMoves", "moves");
  SlideHooks::LogClick("Slide_NoMoreMoves", "Button_BuyExtraMoves");
}

void Slide_NoMoreMoves::Response_Protocol_Exchange_Jewel(const std::any& answer) {
  if (!TakeJewelAnswer(answer)) return;
  ++answers_;
  StartRoutine(Add5Moves_Coroutine());
  if (SyncManager::PlaysOnDevice()) SyncManager::SaveDeviceGameData();
  // Applies only with at least one time piece and a count of 5 or less: 3 becomes 8, while 6 stays
  // 6.
  if (WX_GamePlayDatas::TimeJubbet_Current_ScoreCount <= 5 && WX_GamePlayDatas::TimeJubbet_Current_JubbetCount >= 1) {
    WX_GamePlayDatas::TimeJubbet_Current_ScoreCount += 5;
    SlideHooks::Stage().SetTimeJubbetTextCounts();
  }
  closeType = 2;
  ClosePopup();
}

engine::Routine Slide_NoMoreMoves::Add5Moves_Coroutine() {
  // The first move lands at once and four more follow 0.2 s apart, so all five are in after about
  // 0.8 s.
  Add1Moves();
  for (int i = 0; i < 4; ++i) {
    co_await engine::WaitSeconds{0.2f};
    Add1Moves();
  }
}
