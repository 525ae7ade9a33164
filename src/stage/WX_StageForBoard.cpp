#include "stage/WX_StageForBoard.h"

#include "stage/WX_GameClearManager.h"
#include "stage/WX_GameMoveManager.h"

bool WX_StageForBoard::UseMoves() { return moves_.UseMoves(); }
int WX_StageForBoard::GetCurrentMoves() const { return moves_.GetCurrentMoves(); }

void WX_StageForBoard::GiveBackMove() {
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
  return {clear_.CurrentBreakTargetCount, clear_.CurrentBringTargetCount, clear_.CurrentQuotaCount};
}

void WX_StageForBoard::SetGoalCounts(const WX_UndoGoalCounts& c) {
  clear_.CurrentBreakTargetCount = c.CurrentBreakTargetCount;
  clear_.CurrentBringTargetCount = c.CurrentBringTargetCount;
  clear_.CurrentQuotaCount = c.CurrentQuotaCount;
  clear_.Refresh_Labels();
}

void WX_StageForBoard::Add1_CurrentBringTargetCount() { clear_.Add1_CurrentBringTargetCount(); }
void WX_StageForBoard::Add1_CurrentBreakTargetCount() { clear_.Add1_CurrentBreakTargetCount(); }
