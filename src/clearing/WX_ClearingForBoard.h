#pragma once
// The clearing engine as the board sees it: the destroyer and the magic
// piece manager of one stage scene behind WX_BoardClearing.
#include "board/WX_BoardNeighbours.h"

class WX_Jubbet_Destroyer;
class WX_MagicJubbetManager;

class WX_ClearingForBoard : public WX_BoardClearing {
 public:
  WX_ClearingForBoard(WX_Jubbet_Destroyer& destroyer, WX_MagicJubbetManager& magic)
      : destroyer_(destroyer), magic_(magic) {}

  void Destroy_Jubbets(JubbetList list) override;
  DestroyEx DestroyExType() const override;
  void SetDestroyExTypeNormal() override;
  void CheckMagicJubbet(const CellList& line) override;
  void CheckLines(const CellList& line) override;
  void DeleteMagicJubet(const WX_Data_Jubbet& cell) override;
  void ResetGuideLine() override;
  void ClearMagicStartPointList() override;
  engine::Routine ExcuteMagicJubbet_Coroutine() override;

 private:
  WX_Jubbet_Destroyer& destroyer_;
  WX_MagicJubbetManager& magic_;
};
