#pragma once
// The board checker: groups of three or more connected same-coloured pieces,
// the dead-board check with its repair, and the plans of falls, slides and
// refills that the turn routine carries out.
#include <functional>
#include <optional>
#include <vector>

#include "board/WX_Data_Jubbet.h"

class WX_Jubbet_Checker {
 public:
  using CellList = std::vector<WX_Data_Jubbet*>;
  // A plan, or none when there is nothing to move.
  using Plan = std::optional<std::vector<WX_Data_Move>>;

  // Dresses a repainted piece in its new colour (the piece setter's
  // SetColorType); unset while the board has no views.
  std::function<void(int x, int y, bool isStopAnim)> SetColorType;

  // Some scanned cell is still receiving a tween (last CheckMoveDiagonal).
  bool IsTween = false;

  // The first connected group of three or more matchable pieces of one line
  // colour, in flood order; otherwise what the last start cell found.
  CellList Check3MatchJubbet() const;
  void CheckAroundMatchJubbet(CellList& list, int x, int y) const;
  void CheckMatchJubbet(CellList& list, int x, int y, WX_DefType::JUBBET_COLOR jubbetColor) const;

  // Three or more matchable pieces of any colours around one piece, whose
  // first three form a drawable chain once they share a colour.
  CellList CheckDiffColor3MatchJubbet() const;
  void CheckAroundDiffMatchJubbet(CellList& list, int x, int y) const;
  void CheckDiffColorMatchJubbet(CellList& list, int x, int y) const;

  // True when no line can be drawn and the board cannot be repaired; a board
  // that can be is repainted (three pieces take one colour) and gives false.
  bool CheckNoMatchJubbet();

  Plan CheckMoveDown() const;
  std::optional<WX_Data_Move> CheckDownEmpty(int posX, int posY) const;
  Plan CheckMoveIceCreamDown() const;
  Plan CheckMoveDiagonal();
  Plan CheckAddJubbet() const;

  static bool IsIceCreamBlocker(const WX_Data_Jubbet& cell);
  static bool IsSlideSide(WX_DefType::JUBBET_TYPE type);
};
