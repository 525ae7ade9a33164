/*
 * Passes a committed line to the installed clearing link and clears every link. The links are
 * static, so they outlive any one board until Reset empties them.
 */
#include "board/WX_BoardLinks.h"

void WX_BoardLinks::CallDestroy_Jubbets(JubbetList list) {
  if (Destroy_Jubbets) Destroy_Jubbets(std::move(list));
}

// A link added to the struct needs a line here too, or its old target stays callable after a
// reset.
void WX_BoardLinks::Reset() {
  Destroy_Jubbets = nullptr;
  DestroyExType = nullptr;
  SetDestroyExTypeNormal = nullptr;
  CheckMagicJubbet = CheckLines = nullptr;
  DeleteMagicJubet = nullptr;
  ResetGuideLine = ClearMagicStartPointList = nullptr;
  ExcuteMagicJubbet_Coroutine = nullptr;
  UseMoves = nullptr;
  GetCurrentMoves = nullptr;
  GiveBackMove = nullptr;
  CheckGameClear = IsParadeJubbet = ClearTargetBring = nullptr;
  ExcuteClearProcess = ExcuteFailProcess = ExcuteFailProcess_NoMatch = nullptr;
  ClearTargetBringCount = nullptr;
  GoalCounts = nullptr;
  SetGoalCounts = nullptr;
  CurrentTutorialState = nullptr;
  SetTutorialState = nullptr;
  FirstOrNextShowTutorial = nullptr;
  ShowItemPer = nullptr;
  IsBoosterActive = nullptr;
  WandAllowItemTouch = nullptr;
  BoosterTouchJubbet = nullptr;
}
