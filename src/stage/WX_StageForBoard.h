/*
 * Joins four interfaces in one object, so that each group of callers reaches the same managers
 * without knowing their classes. The managers are made elsewhere and passed to the constructor;
 * this class holds references only, so they must outlive it. A change made through one interface
 * is seen through the others, since none of them has a copy.
 */
#pragma once
// The stage flow as the board, the obstacle managers, the clearing engine and
// the protocol see it: the move, goal and clear managers of one stage scene.
#include "board/WX_BoardNeighbours.h"
#include "clearing/WX_ClearingNeighbours.h"
#include "obstacles/WX_ObstacleStage.h"
#include "protocol/AppProtocolGame.h"

// Forward declarations are enough because only references are kept here; the source file includes
// the full headers.
class WX_GameClearManager;
class WX_GameMoveManager;
class WX_ThrowAnimManager;
class Slide_BombExplode;

// Where several bases declare the same signature, the one override below answers for all of them.
class WX_StageForBoard : public WX_BoardStageFlow,
                         public WX_ObstacleStage,
                         public WX_ClearingStage,
                         public ProtocolStage {
 public:
  WX_StageForBoard(WX_GameMoveManager& moves, WX_GameClearManager& clear, WX_ThrowAnimManager& thrower,
                   Slide_BombExplode& bombSlide)
      : moves_(moves), clear_(clear), thrower_(thrower), bombSlide_(bombSlide) {}

  bool UseMoves() override;
  int GetCurrentMoves() const override;
  void GiveBackMove() override;
  bool CheckGameClear() override;
  void ExcuteClearProcess() override;
  void ExcuteFailProcess() override;
  void ExcuteFailProcess_NoMatch() override;
  bool IsParadeJubbet() const override;
  bool ClearTargetBring() const override;
  double ClearTargetBringCount() const override;
  WX_UndoGoalCounts GoalCounts() const override;
  void SetGoalCounts(const WX_UndoGoalCounts& counts) override;
  void Add1_CurrentBringTargetCount() override;
  void Add1_CurrentBreakTargetCount() override;
  void CheckCurrentQuota() override;
  void ThrowJubbet_Bring(int x, int y) override;
  void ShowBombSlide() override;
  int CheckStarCount() const override;
  int CurrentMoves() const override;
  int CurrentBringTargetCount() const override;
  int CurrentQuotaCount() const override;
  int CurrentBreakTargetCount() const override;

 private:
  // Bound once in the constructor and never rebound, so a new set of managers needs a new
  // WX_StageForBoard.
  WX_GameMoveManager& moves_;
  WX_GameClearManager& clear_;
  WX_ThrowAnimManager& thrower_;
  Slide_BombExplode& bombSlide_;
};
