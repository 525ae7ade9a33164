#pragma once
// Undo snapshots: one per committed line, holding both grids, the goal
// counters, the time-piece countdown and the creature counters.
#include <optional>
#include <vector>

#include "board/WX_BoardNeighbours.h"
#include "board/WX_GamePlayDatas.h"
#include "platform/core/Component.h"

class WX_GameJubbetSetter;
class WX_JubbetDragManager;
class WX_Jubbet_Mover;

struct Data_Undo {
  // Copies of the cells without their views: the views of a snapshot are
  // gone by the time it is restored.
  WX_GamePlayDatas::Grid JubbetTile_Undo;
  WX_GamePlayDatas::Grid ExternalTile_Undo;
  int CurrentBreakTargetCount = 0;
  int CurrentBringTargetCount = 0;
  int CurrentQuotaCount = 0;
  int TimeJubbet_Limit_ScoreCount = 0;
  int TimeJubbet_Current_ScoreCount = 0;
  int TimeJubbet_Current_JubbetCount = 0;
  // The creatures' turn phases run by these counters, so they must match the
  // restored board.
  int ChameleonJubbetCount = 0;
  int RotatorJubbetCount = 0;
  int BacteriaJubbetCount = 0;
  int BacteriaFactoryJubbetCount = 0;
  int TimeBombJubbetCount = 0;
  int NinjaJubbetCount = 0;
  int BringDownCount = 0;
  int GhostCount = 0;
  int ButterFlyCount = 0;

  WX_UndoGoalCounts Goals() const { return {CurrentBreakTargetCount, CurrentBringTargetCount, CurrentQuotaCount}; }
};

class WX_UndoManager : public engine::Component {
 public:
  // Oldest first; no size limit.
  std::vector<Data_Undo> UndoDatas;

  void Managed_Start() { Init(); }
  void Init() { UndoDatas.clear(); }

  // Pushes a snapshot of the board state and of the given goal counters.
  void SaveJubbetTileForUndo(const WX_UndoGoalCounts& goals);

  // Puts the newest snapshot back into the board's own records (their views
  // stay, for the piece rebuild to return) and into the board counters, and
  // removes it. The caller gives back the move, restores the goal counters
  // from the returned snapshot and rebuilds the pieces. Nothing to restore:
  // nullopt, nothing changed.
  std::optional<Data_Undo> SetJubbetTileForUndo();

  // The stage scene's managers the full restore works with.
  WX_GameJubbetSetter* mWX_GameJubbetSetter = nullptr;
  WX_JubbetDragManager* mWX_JubbetDragManager = nullptr;
  WX_Jubbet_Mover* mWX_Jubbet_Mover = nullptr;
  // The stage's neighbours: goals and moves, the chocolate layer, the time pieces.
  WX_BoardJoin mJoin;

  // A snapshot with the clear manager's goal counters.
  void SaveJubbetTileForUndo();
  // Restores the newest snapshot on the board and its pieces: new piece
  // objects, the goal counters and one move back. False with no snapshot.
  bool RestoreLastUndo();
  void SetAllChangeForUndo(const Data_Undo& lastUndoData);
  void RestoreChocolatePos();

  // Developer builds: A takes a snapshot, S restores one; neither while a
  // turn runs, a line is held or any input lock is held.
  void Update() override;
};
