#pragma once
// The piece setter's board rules: which pieces may move and be touched, and
// the colour a random piece draws from the stage's pool.
#include <optional>

#include "board/WX_Data_Jubbet.h"
#include "board/WX_DefType.h"

class WX_GameJubbetSetter {
 public:
  // What the rule does to one flag of a type.
  enum class Rule { Keep, True, False };
  static Rule MoveRule(WX_DefType::JUBBET_TYPE type);
  static Rule TouchRule(WX_DefType::JUBBET_TYPE type);

  // The rules on cell [x][y] of the piece grid, by its type alone.
  static void SetJubbetAllowMove(int x, int y);
  static void SetJubbetAllowTouch(int x, int y);
  static void ApplyRules(WX_Data_Jubbet& cell);

  // A colour drawn uniformly from the stage's pool.
  static WX_DefType::JUBBET_COLOR DrawPoolColor();
  // A RANDOM cell takes a pool colour; other cells keep theirs. Returns the
  // colour the cell has afterwards.
  static WX_DefType::JUBBET_COLOR ApplyPoolColor(WX_Data_Jubbet& cell);
};
