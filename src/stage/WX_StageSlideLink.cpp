#include "stage/WX_StageSlideLink.h"

#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/base/Log.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GameScoreManager.h"

SlideGoals WX_StageSlideLink::Goals() const {
  SlideGoals g;
  if (!clear) return g;
  g.ClearScoreSwitch = clear->ClearScoreSwitch;
  g.ClearScore = clear->ClearScore;
  g.ClearTargetBreak = clear->ClearTargetBreak;
  g.ClearTargetBring = clear->ClearTargetBring;
  g.ClearQuota = clear->ClearQuota;
  g.ClearTargetBreakCount = clear->ClearTargetBreakCount;
  g.ClearTargetBringCount = clear->ClearTargetBringCount;
  g.ClearQuotaCount = clear->ClearQuotaCount;
  g.CurrentBreakTargetCount = clear->CurrentBreakTargetCount;
  g.CurrentBringTargetCount = clear->CurrentBringTargetCount;
  g.CurrentQuotaCount = clear->CurrentQuotaCount;
  return g;
}

bool WX_StageSlideLink::IsParadeJubbet() const { return clear && clear->IsParadeJubbet; }

void WX_StageSlideLink::ClearAlreadyFail() {
  if (clear) clear->isAlreadyFail = false;
}

long long WX_StageSlideLink::CurrentScore() const {
  return score ? static_cast<long long>(score->CurrentScore()) : 0;
}

int WX_StageSlideLink::GetFlowrCountOfScore() const { return score ? score->GetFlowrCountOfScore() : 0; }

void WX_StageSlideLink::Add1Moves() {
  // The slides' own +5 routines add without the boost sound.
  if (!moves) return;
  ++moves->CurrentMoves;
  moves->SetMoveCurrentView();
}

void WX_StageSlideLink::Click_5MovesItem() {
  if (moves) moves->Click_5MovesItem();
}

void WX_StageSlideLink::AddTouch(const std::string& lock) { WX_JubbetTouchManager::AddTouch(lock); }
void WX_StageSlideLink::RemoveTouch(const std::string& lock) { WX_JubbetTouchManager::RemoveTouch(lock); }

void WX_StageSlideLink::ResetDrag() {
  if (ResetDragLine) ResetDragLine();
}

bool WX_StageSlideLink::IsBoardBusy() const {
  if (mover && !mover->IsDestroyMagicJubbets) return true;
  return MoverIsMove && !MoverIsMove();
}

bool WX_StageSlideLink::UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from) {
  if (UseBooster) return UseBooster(item, from);
  spdlog::info("WX_StageSlideLink: no booster buttons in this stage scene");
  return false;
}

void WX_StageSlideLink::SetTimeJubbetTextCounts() {
  if (SetTextCounts) SetTextCounts();
}

void WX_StageSlideLink::ShowJewelShop() {
  if (JewelShop)
    JewelShop();
  else
    spdlog::info("WX_StageSlideLink: no jewel shop in this stage scene");
}

void WX_StageSlideLink::ResetTutorial() {
  if (TutorialReset) TutorialReset();
}
