#pragma once
// Ninjas: once a turn every ninja throws a shuriken at one of its eight
// neighbours: a candy before an ice cream, then a magic piece, then a plain
// piece, at random among the best kind. A plain or goal piece is simply
// removed; a magic piece is cleared through the clearing engine, so its line
// fires, and the phase waits for that run's hand-back.
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"
#include "platform/core/time/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class WX_CreatureClearing;

class WX_GamePlay_NinjaManager {
 public:
  // Owns the routines and tweens the manager starts besides its phase.
  engine::Component* mOwner = nullptr;

  static constexpr float kAim = 0.3f;
  static constexpr float kFlight = 0.4f;
  static constexpr float kAfterHit = 0.1f;
  static constexpr float kRest = 0.2f;
  static constexpr float kNothingFound = 0.1f;

  // The phase has run in this turn; the next turn's start clears it.
  bool IsCheck = false;
  // A shuriken's clears are under way; the turn's hand-back clears it.
  bool isLoopForAllDestroyJubbet = false;

  // Joined by the stage scene.
  WX_CreatureClearing* mStage = nullptr;
  // Parent of the shuriken objects.
  engine::GameObject* JubbetEffectCanvas = nullptr;

  // Stage start.
  void ResetLoopForAllDestroyJubbet();
  // The ninja phase; the turn waits for it. It ends once every ninja has
  // searched, every shuriken has landed and their clears have handed back.
  engine::Routine CheckAroundNinja();
  engine::Routine ShootSuri(int posX, int posY);
  // Fills the list with the unmarked neighbours of the type (magic pieces
  // only when `isMagic`) and marks them.
  static void SearchAround(int posX, int posY, std::vector<Data_JubbetPos>& list, WX_DefType::JUBBET_TYPE type,
                           bool isMagic);
  engine::Routine ShowEffectShuriken(int posX, int posY, int targetPosX, int targetPosY);
  // The hand-back of a shuriken's clears; false when none was waited for.
  bool TakeHandBack();

  // Rule: the candidates of the first of the four searches that finds any.
  static std::vector<Data_JubbetPos> Candidates(int posX, int posY);

  // Ninjas still searching or with a shuriken in the air.
  int Busy() const { return busy_; }

 private:
  void Hit(int targetPosX, int targetPosY);
  int busy_ = 0;
};
