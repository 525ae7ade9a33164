#pragma once
// Ghosts: each turn every awake ghost walks onto one of its four side
// neighbours, a goal piece before a plain piece or an empty cell, and eats
// what stood there. A clear beside it, a beam or a cannon's ray stuns it for
// two ghost phases.
#include <optional>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"
#include "platform/core/time/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class WX_CreatureClearing;

class GhostManager {
 public:
  // Owns the routines and tweens the manager starts besides its phase.
  engine::Component* mOwner = nullptr;

  virtual ~GhostManager() = default;

  static constexpr int kStunPhases = 2;
  static constexpr float kMoveTime = 0.2f;
  static constexpr float kPhaseWait = 0.3f;

  // Joined by the stage scene.
  WX_CreatureClearing* mStage = nullptr;

  // The ghost phase; the turn waits for it.
  engine::Routine MoveGhost();
  // Starts the ghost's move onto a free side neighbour of one of the two
  // types; false when there is none.
  bool CheckAround(int posX, int posY, WX_DefType::JUBBET_TYPE pType_A, WX_DefType::JUBBET_TYPE pType_B);
  void MoveTween(int srcX, int srcY, int dstX, int dstY);
  // The ghost arrives: the eaten piece goes, the ghost's record moves.
  void TweenComplete(int srcX, int srcY, int dstX, int dstY);
  // Callers stun only a ghost cell.
  virtual void Stun(int posX, int posY);

  // Rule: the side neighbours tried in a random order, each once; the first
  // inside the grid, of one of the types and not wanted by another ghost.
  static std::optional<Data_JubbetPos> ChooseStep(int posX, int posY, WX_DefType::JUBBET_TYPE pType_A,
                                                  WX_DefType::JUBBET_TYPE pType_B);

 private:
  engine::Routine Arrive(int srcX, int srcY, int dstX, int dstY);
};
