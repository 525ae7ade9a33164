/*
 * Forwards the stage-flow calls to the move, clear and throw managers and the bomb slide. It keeps
 * no state of its own, so a read gives the manager's value at that moment. The calls that write a
 * manager's counts directly also refresh its labels, because setting a field does not redraw
 * anything.
 */
#include "stage/WX_StageForBoard.h"

#include "clearing/effects/WX_ThrowAnimManager.h"
#include "platform/core/GameObject.h"
#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"
#include "stage/slides/Slide_BombExplode.h"

bool WX_StageForBoard::UseMoves() { return moves_.UseMoves(); }
int WX_StageForBoard::GetCurrentMoves() const { return moves_.GetCurrentMoves(); }

void WX_StageForBoard::GiveBackMove() {
  // The count is raised before the label is redrawn; the other way round, going from 11 to 12
  // would leave 11 on screen.
  ++moves_.CurrentMoves;
  moves_.Refresh_Label();
}

bool WX_StageForBoard::CheckGameClear() { return clear_.CheckGameClear(); }
void WX_StageForBoard::ExcuteClearProcess() { clear_.ExcuteClearProcess(); }
void WX_StageForBoard::ExcuteFailProcess() { clear_.ExcuteFailProcess(); }
void WX_StageForBoard::ExcuteFailProcess_NoMatch() { clear_.ExcuteFailProcess_NoMatch(); }
bool WX_StageForBoard::IsParadeJubbet() const { return clear_.IsParadeJubbet; }
bool WX_StageForBoard::ClearTargetBring() const { return clear_.ClearTargetBring; }
double WX_StageForBoard::ClearTargetBringCount() const { return clear_.ClearTargetBringCount; }

WX_UndoGoalCounts WX_StageForBoard::GoalCounts() const {
  // The braces fill by position, so break, bring, quota must stay in the order WX_UndoGoalCounts
  // expects.
  return {clear_.CurrentBreakTargetCount, clear_.CurrentBringTargetCount, clear_.CurrentQuotaCount};
}

// Puts back counts such as GoalCounts returned. The labels are refreshed once, after all three are
// set, so they do not show a mix of old and new.
void WX_StageForBoard::SetGoalCounts(const WX_UndoGoalCounts& c) {
  clear_.CurrentBreakTargetCount = c.CurrentBreakTargetCount;
  clear_.CurrentBringTargetCount = c.CurrentBringTargetCount;
  clear_.CurrentQuotaCount = c.CurrentQuotaCount;
  clear_.Refresh_Labels();
}

void WX_StageForBoard::Add1_CurrentBringTargetCount() { clear_.Add1_CurrentBringTargetCount(); }
void WX_StageForBoard::Add1_CurrentBreakTargetCount() { clear_.Add1_CurrentBreakTargetCount(); }
void WX_StageForBoard::CheckCurrentQuota() { clear_.CheckCurrentQuota(); }

void WX_StageForBoard::ThrowJubbet_Bring(int x, int y) {
  // The goal object may be unset or gone; the throw then still runs, towards a default Vec3.
  const engine::GameObject* goal = clear_.Goal_Icecream.get();
  thrower_.ThrowJubbet_Bring(x, y, goal ? goal->position() : engine::Vec3{});
}

void WX_StageForBoard::ShowBombSlide() { bombSlide_.ShowPopup(); }
int WX_StageForBoard::CheckStarCount() const { return clear_.CheckStarCount(); }
// Reads the field itself, while GetCurrentMoves goes through the manager's function.
int WX_StageForBoard::CurrentMoves() const { return moves_.CurrentMoves; }
int WX_StageForBoard::CurrentBringTargetCount() const { return clear_.CurrentBringTargetCount; }
int WX_StageForBoard::CurrentQuotaCount() const { return clear_.CurrentQuotaCount; }
int WX_StageForBoard::CurrentBreakTargetCount() const { return clear_.CurrentBreakTargetCount; }
