#pragma once
// Butterflies: each sits on a coloured piece and pins it. Once a turn every
// butterfly hops to a random plain piece anywhere on the board. One hit by a
// beam or a cannon's ray flies it off, leaving its piece behind, and in the
// fourth butterfly phase after that a new one flies in from off the board.
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/time/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
#include "platform/core/Math.h"

class ButterFlyManager {
 public:
  // Owns the routines and tweens the manager starts besides its phase.
  engine::Component* mOwner = nullptr;

  virtual ~ButterFlyManager() = default;

  static constexpr int kReturnPhases = 4;
  static constexpr float kFlight = 0.5f;
  static constexpr float kPhaseWait = 0.6f;

  // One countdown per butterfly that flew off: phases until its replacement.
  std::vector<int> butterflyBufferList;
  // The point off the board where butterflies come from and fly off to.
  engine::GameObject* ButterFlyPos = nullptr;

  // Stage start and replay: no replacement is pending.
  void Managed_Start() { butterflyBufferList.clear(); }
  // The butterfly phase; the turn waits for it.
  engine::Routine MoveButterFly();
  // The positions of every plain piece, in board order.
  static std::vector<Data_JubbetPos> GetNormalJubbetPosList();
  void MoveToBF(int posX, int posY, int dstPosX, int dstPosY);
  // A new butterfly on a random plain piece; false when there is none.
  bool AddButterFly();
  // The butterfly on the cell flies off and a replacement is queued; any
  // other cell is left alone.
  virtual void DefeatButterFly(int posX, int posY);
  // The end-of-stage parade: every butterfly flies off for good.
  void ByeButterFlyForLastParade();
  void TweenComplete(int x, int y);
  void DefeatButterFly_TweenComplete(int x, int y);

 private:
  // Lands a butterfly on the cell, flying in from `from` (world).
  void LandOn(int x, int y, engine::Vec3 from);
  void FlyOff(int x, int y);
};
