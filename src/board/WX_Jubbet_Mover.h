#pragma once
// The turn routine's hand-over point for the clearing engine: the list of
// pending move ids, the turn flags and MoveJubbet. The turn routine itself
// (fall, refill, creature phases) fills in `OnStartTurn`; until it does,
// MoveJubbet only hands the board back.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class WX_Jubbet_Mover {
 public:
  // One entry per call; equal names are separate entries.
  void AddMoveID(std::string name);
  // Removes one entry equal to the name; nothing when there is none.
  void RemoveMoveID(std::string_view name);
  int PendingMoveCount() const { return static_cast<int>(moveIds_.size()); }

  // Called by every clearing routine as it ends: only the call that finds no
  // pending id starts the turn.
  void MoveJubbet();

  // The turn itself; set by the turn routine.
  std::function<void()> OnStartTurn;

  // True while no turn is resolving.
  bool AllowUseItem = true;
  // A booster's turn: the creature phases are skipped.
  bool IsItemUseForActiveItem = false;
  // False from a clearing entry until its turn has ended.
  bool IsDestroyMagicJubbets = true;

 private:
  std::vector<std::string> moveIds_;
};
