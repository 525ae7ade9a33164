#include "board/WX_Jubbet_Mover.h"

#include <algorithm>

void WX_Jubbet_Mover::AddMoveID(std::string name) { moveIds_.push_back(std::move(name)); }

void WX_Jubbet_Mover::RemoveMoveID(std::string_view name) {
  auto it = std::find(moveIds_.begin(), moveIds_.end(), name);
  if (it != moveIds_.end()) moveIds_.erase(it);
}

void WX_Jubbet_Mover::MoveJubbet() {
  if (!moveIds_.empty()) return;
  AllowUseItem = false;
  if (OnStartTurn) OnStartTurn();
}
