/*
 * Keeps the count of moves left and redraws the label after each change.
 */
#include "blockpuzzle/flow/GameMoveManager.h"

#include "blockpuzzle/ZRSoundManager.h"
#include "platform/toolkit/TextMesh.h"

namespace blockpuzzle {

void GameMoveManager::ResetMoves(int moves) {
  maxMoves = currentMoves = moves;
  // Clearing the flag lets a new play write the unlimited mark again.
  isSetUnlimitedView = false;
  SetMoveCurrentView();
}

bool GameMoveManager::UseMoves() {
  // With no move left the count stays put and the caller gets false.
  if (currentMoves <= 0) return false;
  --currentMoves;
  SetMoveCurrentView();
  return true;
}

void GameMoveManager::Add5Moves() {
  currentMoves += 5;
  ZRSoundManager::PlaySound_AddMoves();
  SetMoveCurrentView();
}

void GameMoveManager::SetMoveCurrentView() {
  if (isUnlimited && !isSetUnlimitedView) {
    if (Label_Move) Label_Move->SetText(UnlimitedMark);
    isSetUnlimitedView = true;
    return;
  }
  if (Label_Move) Label_Move->SetText(std::to_string(currentMoves));
}

}  // namespace blockpuzzle
