#include "stage/WX_GameMoveManager.h"

#include "app/progress/SyncManager.h"
#include "app/prefs/UserDataManager.h"
#include "app/ui/WX_SoundManager.h"
#include "board/WX_BoardStage.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "economy/shops/JewelShop.h"
#include "platform/base/Log.h"
#include "protocol/ExchangeRequests.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_StageLog.h"
#include "stage/slides/SlideHooks.h"
#include "stage/slides/Slide_NoMoreMoves.h"
#include "stage/slides/WX_Slide_BuyExtraMoves.h"

void WX_GameMoveManager::ResetMoves(int moves) {
  auto& log = WX_StageLog::Get();
  log.total_move_s += moves;
  log.total_move_m += moves;
  isSetUnlimitedView = false;
  CurrentMoves = moves;
  SetMoveCurrentView();
}

void WX_GameMoveManager::SetLabels(const std::string& text) {
  if (auto* l = Label_Moves_Count.get()) l->SetText(text);
  if (auto* l = Label_Moves_Count_Land.get()) l->SetText(text);
}

void WX_GameMoveManager::SetMoveCurrentView() {
  if (!isUnlimited || isSetUnlimitedView) {
    SetLabels(std::to_string(CurrentMoves));
    return;
  }
  SetLabels(UnlimitedMark);
  isSetUnlimitedView = true;
}

void WX_GameMoveManager::Refresh_Label() { SetLabels(std::to_string(CurrentMoves)); }

bool WX_GameMoveManager::UseMoves() {
  if (CurrentMoves <= 0) return false;
  --CurrentMoves;
  SetMoveCurrentView();
  return true;
}

void WX_GameMoveManager::Add1Moves() {
  WX_SoundManager::PlaySound_Add1Move();
  ++CurrentMoves;
  SetMoveCurrentView();
}

void WX_GameMoveManager::Add5Moves() {
  CurrentMoves += 5;
  SetMoveCurrentView();
}

bool WX_GameMoveManager::PurchaseBlocked() const {
  const WX_BoardStage& board = WX_Joined(mBoard, "move counter: board");
  using B = WX_BoardBoosters::Booster;
  const WX_BoardBoosters& boosters = board.Joined().Boosters();
  if (boosters.IsBoosterActive(B::Hammer) || boosters.IsBoosterActive(B::Wand) || boosters.IsBoosterActive(B::Swap))
    return true;
  if (mWX_Jubbet_Mover && !mWX_Jubbet_Mover->AllowUseItem) return true;
  if (mWX_GameClearManager && mWX_GameClearManager->IsParadeJubbet) return true;
  return board.mDrag->Count() > 0;
}

void WX_GameMoveManager::ShowBuyExtraMoves() {
  if (PurchaseBlocked()) return;
  if (mWX_Slide_BuyExtraMoves) mWX_Slide_BuyExtraMoves->ShowPopup();
  SlideHooks::LogClick("", "Button_BuyExtraMoves");
}

void WX_GameMoveManager::Click_5MovesItem() {
  if (PurchaseBlocked()) return;
  const auto price = SlideExchange::Price("15");
  if (!price) return;
  if (UserDataManager::Instance().Jewel() < *price) {
    ShowNeedJewelPopup();
    return;
  }
  Protocol_Exchange_Jewel::Request("+5moves", "15");
}

void WX_GameMoveManager::ShowNeedJewelPopup() {
  WX_Joined(mJewelShop, "move counter: jewel shop").ShowPopUp();
}

void WX_GameMoveManager::Response_Protocol_Exchange_Jewel(const std::any& answer) {
  const auto jewel = SlideExchange::AnswerJewel(answer);
  if (!jewel) {
    // Moves only for an answer that says what was paid.
    spdlog::error("WX_GameMoveManager: exchange answer without a jewel balance; no moves added");
    return;
  }
  auto& log = WX_StageLog::Get();
  log.addcard += 1;
  log.total_move_s += 5;
  log.total_move_m += 5;
  UserDataManager::Instance().SetJewel(*jewel);
  StartRoutine(Add5Moves_Coroutine());
  if (SyncManager::PlaysOnDevice()) SyncManager::SaveDeviceGameData();
  if (mWX_Slide_BuyExtraMoves) mWX_Slide_BuyExtraMoves->ClosePopup();
}

engine::Routine WX_GameMoveManager::Add5Moves_Coroutine() {
  for (int i = 0; i < 5; ++i) {
    if (i > 0) co_await engine::WaitSeconds{0.2f};
    Add1Moves();
  }
}
