#pragma once
// The time bomb: a storm cloud that grows one level a turn and, in the turn
// after level 5, strikes its eight neighbours: plain pieces are blown away,
// ice melts, magic pieces fire their lines through the clearing engine. Half
// a second later it is back at level 1.
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "platform/core/time/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class WX_CreatureClearing;
class WX_GameJubbetSetter;

class WX_GamePlay_TimeBombManager {
 public:
  // Owns the routines and tweens the manager starts besides its phase.
  engine::Component* mOwner = nullptr;

  static constexpr int kTopLevel = 5;
  static constexpr float kBackToOne = 0.5f;
  static constexpr float kLightning = 0.4f;

  // The phase has run in this turn; the next turn's start clears it.
  bool IsCheck = false;
  // A strike's clears are under way; the turn's hand-back clears it.
  bool isLoopForAllDestroyJubbet = false;

  // Joined by the stage scene.
  WX_CreatureClearing* mStage = nullptr;
  WX_GameJubbetSetter* mSetter = nullptr;
  // Parent of the lightning effects.
  engine::GameObject* JubbetEffectCanvas = nullptr;

  // Stage start.
  void Managed_Start() { isLoopForAllDestroyJubbet = false; }
  // The cloud phase; the turn waits for it.
  engine::Routine CheckTimeBomb();
  // The strike on one neighbour; magic pieces are collected in the list.
  void DeleteJubbet(int posX, int posY, std::vector<WX_Data_Jubbet*>& destroyJubbetList);
  engine::Routine PlayExplosionEffect(int x, int y);
  engine::Routine ChangeTimeBomb(int x, int y);
  // The hand-back of a strike's clears; false when none was waited for.
  bool TakeHandBack();

  // The eight neighbours in the order they are struck.
  static std::vector<Data_JubbetPos> StrikeOrder(int x, int y);
};
