/*
 * Passes the board's clearing calls on to the destroyer and the magic piece manager. It keeps no
 * state of its own, only references, so both must outlive it.
 */
#include "clearing/WX_ClearingForBoard.h"

#include "clearing/WX_Jubbet_Destroyer.h"
#include "clearing/WX_MagicJubbetManager.h"

void WX_ClearingForBoard::Destroy_Jubbets(JubbetList list) { destroyer_.Destroy_Jubbets(std::move(list)); }

WX_BoardClearing::DestroyEx WX_ClearingForBoard::DestroyExType() const {
  // The cast goes by number, so the two enums must give matching kinds the same values; reordering
  // one would silently change the result.
  return static_cast<DestroyEx>(destroyer_.DestroyExType);
}

void WX_ClearingForBoard::SetDestroyExTypeNormal() { destroyer_.DestroyExType = DestroyExTypeDef::Normal; }
void WX_ClearingForBoard::CheckMagicJubbet(const CellList& line) { magic_.CheckMagicJubbet(line); }
void WX_ClearingForBoard::CheckLines(const CellList& line) { magic_.CheckLines(line); }
void WX_ClearingForBoard::DeleteMagicJubet(const WX_Data_Jubbet& cell) { magic_.DeleteMagicJubet(cell); }
void WX_ClearingForBoard::ResetGuideLine() { magic_.ResetGuideLine(); }
void WX_ClearingForBoard::ClearMagicStartPointList() { magic_.ClearMagicStartPointList(); }
engine::Routine WX_ClearingForBoard::ExcuteMagicJubbet_Coroutine() { return magic_.ExcuteMagicJubbet_Coroutine(); }
