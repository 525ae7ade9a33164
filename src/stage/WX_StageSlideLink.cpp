/*
 * Serves the in-game slides by passing their questions and orders on to the parts held in p_.
 * Those are references, so the parts must outlive this link. Goals hands out a copy of the goal
 * state, while the other queries read the managers when asked. The touch locks do not go through
 * p_ but through static functions of WX_JubbetTouchManager.
 */
#include "stage/WX_StageSlideLink.h"

#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "economy/shops/JewelShop.h"
#include "obstacles/WX_ObstacleManagers.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/WX_GameScoreManager.h"
#include "stage/boosters/WX_StageBoosters.h"
#include "stage/lessons/WX_StageLessons.h"

SlideGoals WX_StageSlideLink::Goals() const {
  const WX_GameClearManager& clear = p_.clear;
  // A snapshot: progress made after this call does not show in it, so a slide that needs fresh
  // counts has to ask again.
  SlideGoals g;
  g.ClearScoreSwitch = clear.ClearScoreSwitch;
  g.ClearScore = clear.ClearScore;
  g.ClearTargetBreak = clear.ClearTargetBreak;
  g.ClearTargetBring = clear.ClearTargetBring;
  g.ClearQuota = clear.ClearQuota;
  g.ClearTargetBreakCount = clear.ClearTargetBreakCount;
  g.ClearTargetBringCount = clear.ClearTargetBringCount;
  g.ClearQuotaCount = clear.ClearQuotaCount;
  g.CurrentBreakTargetCount = clear.CurrentBreakTargetCount;
  g.CurrentBringTargetCount = clear.CurrentBringTargetCount;
  g.CurrentQuotaCount = clear.CurrentQuotaCount;
  return g;
}

bool WX_StageSlideLink::IsParadeJubbet() const { return p_.clear.IsParadeJubbet; }
void WX_StageSlideLink::ClearAlreadyFail() { p_.clear.isAlreadyFail = false; }
// The cast drops the fraction, so 1234.9 is shown as 1234.
long long WX_StageSlideLink::CurrentScore() const { return static_cast<long long>(p_.score.CurrentScore()); }
int WX_StageSlideLink::GetFlowrCountOfScore() const { return p_.score.GetFlowrCountOfScore(); }

void WX_StageSlideLink::Add1Moves() {
  // The slides' own +5 routines add without the boost sound.
  ++p_.moves.CurrentMoves;
  // Comes after the increment so that the view is set from the new count. One call adds one move;
  // five moves take five calls.
  p_.moves.SetMoveCurrentView();
}

void WX_StageSlideLink::Click_5MovesItem() { p_.moves.Click_5MovesItem(); }
void WX_StageSlideLink::AddTouch(const std::string& lock) { WX_JubbetTouchManager::AddTouch(lock); }
void WX_StageSlideLink::RemoveTouch(const std::string& lock) { WX_JubbetTouchManager::RemoveTouch(lock); }
// A line counts as being drawn from its first piece on.
bool WX_StageSlideLink::IsDrawingLine() const { return p_.drag.Count() > 0; }
void WX_StageSlideLink::ResetDrag() { p_.drag.Reset(); }
// Both flags read true when the board is at rest, whatever their names suggest; one of them being
// false is enough to make it busy.
bool WX_StageSlideLink::IsBoardBusy() const { return !p_.mover.IsDestroyMagicJubbets || !p_.mover.IsMove(); }

bool WX_StageSlideLink::UseBoosterFromSlide(eIngameItem item, SlideBoosterFrom from) {
  return p_.boosters.UseBoosterFromSlide(item, from);
}

void WX_StageSlideLink::SetTimeJubbetTextCounts() { p_.obstacles.mTimeJubbet.SetTextCounts(); }
void WX_StageSlideLink::ShowJewelShop() { p_.jewelShop.ShowPopUp(); }
void WX_StageSlideLink::ResetTutorial() { p_.lessons.ResetTutorial(); }
void WX_StageSlideLink::ShowTutorial(bool on) { p_.lessons.ShowTutorial(on); }
