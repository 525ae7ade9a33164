#pragma once
// The owner of the turn. The clearing engine hands the board over through
// MoveJubbet once its last clearing routine ends; the turn routine then
// settles the board in gravity passes 0.025 s apart (falls, warps, diagonal
// slides, refills), delivers ice creams, runs the settled-board actions and
// the creature phases once each, then the blocker phases and the end of the
// turn, which gives input back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/WX_BoardNeighbours.h"
#include "board/WX_Data_Jubbet.h"
#include "platform/core/Component.h"

class WX_Jubbet_Checker;
class WX_GameJubbetSetter;
class WX_JubbetDragManager;
class WX_RotatorManager;

class WX_Jubbet_Mover : public engine::Component {
 public:
  enum class MoveType { None = 0, MoveDown = 1, WarpDown = 2, MoveDiagonal = 3, AddJubbet = 4 };

  static constexpr float kPassGap = 0.025f;
  static constexpr int kSettledCount = 5;

  float moveTime_Down = 0.1f;
  float moveTime_LeftRight = 0.1f;
  // True while no turn is resolving.
  bool AllowUseItem = true;
  // A booster's turn: the creature phases are skipped.
  bool IsItemUseForActiveItem = false;
  // False from a clearing entry until its turn has ended.
  bool IsDestroyMagicJubbets = true;
  bool isGameFail = false;

  MoveType currentMoveType = MoveType::None;
  bool isMoveDown = false;
  bool isMoveDiagonal = false;
  bool isAddJubbet = false;
  int NoMoveCount = 0;
  std::vector<WX_Data_Jubbet> bringDownList;
  bool IsCheckMagicJubbetMove = false;
  bool IsSpiderAct = false;
  bool IsCannon = false;
  bool IsCheckRotatorJubbet = false;
  bool IsCheckGhost = false;
  bool IsButterFly = false;
  bool IsBringDown = false;

  // Scene references; a missing manager's phase is skipped.
  WX_Jubbet_Checker* mChecker = nullptr;
  WX_GameJubbetSetter* mSetter = nullptr;
  WX_JubbetDragManager* DragManagerScript = nullptr;
  WX_RotatorManager* mRotatorManager = nullptr;
  // The stage flow, clearing engine, lessons, boosters and obstacle managers.
  WX_BoardJoin mJoin;

  // Replaces the turn routine (clearing tests count the hand-overs).
  std::function<void()> OnStartTurn;
  // Each phase of the turn by name as it runs (tests, diagnostics).
  std::function<void(std::string_view)> OnPhase;

  // One entry per call; equal names are separate entries.
  void AddMoveID(std::string name);
  // Removes one entry equal to the name; nothing when there is none.
  void RemoveMoveID(std::string_view name);
  int PendingMoveCount() const { return static_cast<int>(moveIds_.size()); }
  bool IsMove() const { return moveIds_.empty(); }
  void ResetMoveID() { moveIds_.clear(); }

  void Managed_Start() {
    ResetMoveID();
    IsDestroyMagicJubbets = true;
  }
  void ResetMoveState();
  void CheckIceCream() {}

  // Starts a turn, or hands control back to a creature phase that waits for
  // its own clears.
  void MoveJubbet();
  bool IsTurnRunning() const;

  // Completion of every move tween: (x, y, true) clears the cell's flag.
  void TweenComplete(const std::vector<int>& params);

  // Warp holes.
  void TweenWarpOut();
  bool CheckWarpMove();
  bool ChangeWarpJubbet(int x, int y);
  bool CheckIsJubbetWarpOut(int id) const;
  bool IsWarpHole(int x, int y) const;

  // One gravity step of the current kind.
  void GravityStep();

 private:
  engine::Routine TurnRoutine();
  engine::Routine SettledActions();
  // Whether a fall, slide or refill is still planned on the board.
  bool NeedsSettling() const;
  engine::Routine BlockerPhases();
  void EndOfTurn();
  void ResetMoved();
  void Phase(std::string_view name) {
    if (OnPhase) OnPhase(name);
  }
  // Tween of a piece's view to its new cell, then the data move.
  void CarryOut(const WX_Data_Move& move, float seconds, bool markTween);
  void TweenTo(engine::GameObject* go, int x, int y, float seconds);
  bool IsParade() const;
  bool BringRuleHolds(int x, int y);
  void StepMoveDown();
  void StepDiagonal();
  void StepAddJubbet();

  std::vector<std::string> moveIds_;
  engine::RoutineHandle turn_;
};
