#pragma once
// Ghosts.
// The clearing engine calls these hooks; the blocker's own rules fill them in.
#include "board/WX_GamePlayDatas.h"
#include "platform/core/Routine.h"

class GhostManager {
 public:
  virtual ~GhostManager() = default;
  // A hit next to (or by a beam on) a ghost stuns it.
  virtual void Stun(int /*x*/, int /*y*/) {}
  // The ghosts' turn: stunned ghosts count down; the turn waits for it.
  virtual engine::Routine MoveGhost() {
    for (auto& column : WX_GamePlayDatas::JubbetTile)
      for (auto& cell : column)
        if (cell.JubbetType() == WX_DefType::JUBBET_TYPE::GHOST && cell.GhostIsStun > 0) --cell.GhostIsStun;
    co_return;
  }
};
