#pragma once
// Cannons: fixed creatures that charge once a turn and, fully charged, fire a
// ray from their cell to the board's edge that hits every cell on it. One
// counter per kind: the 3-turn cannons fire at every third cannon phase, the
// 2-turn ones at every second. Magic pieces on a ray go to the clearing
// engine; the phase stays open until that run hands the turn back.
#include <vector>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"
#include "platform/core/time/Routine.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class WX_CreatureClearing;
class WX_GameJubbetSetter;
class ButterFlyManager;
class GhostManager;
class SpiderManager;
class WX_GamePlay_SpiderManager;
class WX_GamePlay_PumpkinManager;
class WX_GamePlay_InkManager;
class WX_GamePlay_SnowManager;

class CannonManager {
 public:
  // Owns the routines and tweens the manager starts besides its phase.
  engine::Component* mOwner = nullptr;

  enum class TurnType : int { Turn_1 = 0, Turn_2 = 1, Turn_3 = 2, Shoot = 3, Shoot_Complete = 4 };
  // What the cannon's hit does to a cell of its ray, by the cell's type.
  enum class Hit {
    None, BlowAway, Bacteria, Mold, MoldLevel, MeltIce, ButterFly, TearWeb, StunSpider, StunGhost,
    SetOffDish, SetOffInk, MeltSnow, FreeSnowIce
  };

  static constexpr float kShotDelay = 0.3f;

  TurnType CurrentTurn3 = TurnType::Turn_1;
  TurnType CurrentTurn2 = TurnType::Turn_1;
  // Cells of the cannons by position, in board order. Positions, not cell
  // records: a rotator or an undo may carry a cannon to another cell, so the
  // lists are made again from the grid before each use.
  std::vector<Data_JubbetPos> Cannon_3List;
  std::vector<Data_JubbetPos> Cannon_2List;
  // False from the phase's start to its end; the turn's hand-back reads it.
  bool isLogicComplete = true;

  // Joined by the stage scene.
  WX_CreatureClearing* mStage = nullptr;
  WX_GameJubbetSetter* mSetter = nullptr;
  ButterFlyManager* mButterFly = nullptr;
  GhostManager* mGhost = nullptr;
  SpiderManager* mSpider = nullptr;
  WX_GamePlay_SpiderManager* mWeb = nullptr;
  WX_GamePlay_PumpkinManager* mPumpkin = nullptr;
  WX_GamePlay_InkManager* mInk = nullptr;
  WX_GamePlay_SnowManager* mSnow = nullptr;

  // Stage start and replay: both counters back to Turn_1, lists from the grid.
  void FindCannons();
  // Some cannon of the kind (2 or 3) still stands on the board.
  bool ExsistCannon(int type) const;
  // The cannon phase; the turn waits for it.
  engine::Routine AddTurn();
  void AttackCannon_Turn3();
  void AttackCannon_Turn3_Complete();
  void AttackCannon_Turn3_Reset();
  void AttackCannon_Turn2();
  void AttackCannon_Turn2_Complete();
  void AttackCannon_Turn2_Reset();
  // The turn's hand-back while a shot's clears run: the shot completes.
  // False when no shot is open.
  bool TakeHandBack();
  // The cannon's hit on one cell of its ray (no score, no goal, no rules
  // of the neighbours).
  void CheckDestroyRule(int x, int y);

  // Rules.
  static TurnType NextTurn(TurnType turn, int kind);
  static std::vector<Data_JubbetPos> Ray(int x, int y, WX_DefType::JUBBET_COLOR direction);
  static WX_DefType::CANNON_SHOOT_TYPE ShootType(WX_DefType::JUBBET_COLOR direction);
  static Hit HitOf(WX_DefType::JUBBET_TYPE type);

 private:
  void Relist();
  std::vector<Data_JubbetPos>& ListOf(int kind) { return kind == 2 ? Cannon_2List : Cannon_3List; }
  void Restyle(int kind, TurnType turn);
  void ShowIdle(int kind);
  void Beams(int kind);
  // Hits the rays of one kind; false when magic pieces went to the clearing.
  bool Attack(int kind);
};
