#pragma once
// What the board (piece set-up, the turn routine, undo) needs of the
// obstacle and creature managers. The obstacles build on the board, so they
// implement this and the stage scene hands it to WX_BoardStage::Join.
#include "platform/core/time/Routine.h"

class WX_Jubbet;

class WX_BoardObstacles {
 public:
  // The once-per-turn phases of the managers, in the turn's order.
  enum class Phase {
    Spider, Ninja, Cannon, TimeBomb, Ghost, ButterFly,
    Pumpkin, Bacteria, BacteriaFactory, Ink, Chameleon, SnowBomb,
  };

  virtual ~WX_BoardObstacles() = default;

  // Stage start: before the pieces are made (what the last stage left goes),
  // and once every piece is made (each manager finds its pieces; on an
  // ice-cream stage the delivery cells are marked).
  virtual void ResetStage() = 0;
  virtual void StartStage(bool bringMission) = 0;
  // Piece set-up: a chocolate layer of level 1 to 3 under the cell, and a
  // snowman on the cell's view.
  virtual void SetChocolateTiles(int x, int y, int level) = 0;
  virtual void AddSnowBomb(WX_Jubbet* view, int x, int y) = 0;

  // The clearing routine that ends last hands the turn back; a creature that
  // clears in the middle of its own phase takes it (true) and goes on.
  virtual bool TakeHandBack() = 0;
  // A new turn starts: the creatures' once-per-turn marks go.
  virtual void StartTurn() = 0;
  // The manager has work in this phase; the turn also checks its own counts.
  virtual bool Wants(Phase phase) const = 0;
  virtual engine::Routine Run(Phase phase) = 0;

  // An ice cream stands on a delivery cell.
  virtual void CheckBringDownPoint(int x, int y) = 0;
  // Time pieces: one step of the countdown; the countdown ran out before the
  // goals were met (true, and the manager takes over); the labels redrawn.
  virtual void NextTimeJubbet() = 0;
  virtual bool CheckTimeGameOver() = 0;
  virtual void SetTimeJubbetTextCounts() = 0;
  // After the bacteria's phase and at every turn's end: bacteria may spread
  // again next turn.
  virtual void ResetBacteriaChange() = 0;
  // At the turn's end: snowmen punched this turn start the next one fresh.
  virtual void ResetSnowBombChange() = 0;
};
