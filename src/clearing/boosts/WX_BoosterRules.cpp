/*
 * Decides what the three in-game boosters may do and carries out the grid work of the wand and the
 * swap. The press and take checks only read their arguments, while WandCells and SwapCells change
 * records of the static board in place. Those two do not run the take checks themselves, so a
 * caller has to ask first.
 */
#include "clearing/boosts/WX_BoosterRules.h"

#include <utility>

#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet.h"

namespace WX_BoosterRules {
namespace {
using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
}  // namespace

const char* ItemId(WX_Booster b) {
  switch (b) {
    case WX_Booster::Hammer: return "5";
    case WX_Booster::Wand: return "6";
    case WX_Booster::Swap: return "7";
  }
  return "";
}

bool MayPress(WX_Booster b, const PressState& s) {
  if (s.otherTargeting || !s.allowUseItem || s.drawingLine || s.parade) return false;
  // Only the wand is held back by these two states; the hammer and the swap pass with either one
  // set.
  if (b == WX_Booster::Wand && (s.wandBusy || s.boosterTurn)) return false;
  return true;
}

bool HammerTakes(const WX_Data_Jubbet& cell) {
  return cell.JubbetType() != JT::CANDYDISH && cell.JubbetType() != JT::BRING;
}

bool WandTakes(const WX_Data_Jubbet& cell) {
  switch (cell.JubbetType()) {
    case JT::NORMAL:
    case JT::CHAMELEON:
    case JT::BUTTERFLY:
    case JT::TIME_NORMAL:
    case JT::SPIDER_WEB: return true;
    default: return false;
  }
}

bool SwapTakes(const WX_Data_Jubbet& cell) { return cell.AllowMove; }

std::vector<WX_Data_Jubbet*> WandCells(WX_DefType::JUBBET_COLOR color,
                                       const std::function<void(const std::vector<WX_Data_Jubbet*>&)>& onAppend) {
  std::vector<WX_Data_Jubbet*> list;
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet& cell = D::JubbetTile[x][y];
      if (cell.JubbetColor != color || cell.JubbetType() == JT::SPIDER) continue;
      cell.DestroyType = WX_DefType::DESTROY_TYPE::NORMAL;
      // The list points into the static grid, so an entry stands for a board position and shows
      // whatever record is there later. With three matching cells onAppend runs three times, on
      // lists of 1, 2 and 3 entries.
      list.push_back(&cell);
      if (onAppend) onAppend(list);
    }
  return list;
}

void SwapCells(int sx, int sy, int ex, int ey) {
  WX_Data_Jubbet& s = D::JubbetTile[sx][sy];
  WX_Data_Jubbet& e = D::JubbetTile[ex][ey];
  // The exchange carries PosX and PosY along, so each record holds the other's position until
  // place rewrites it. The references still name the grid slots, which is why s gets sx and sy
  // again.
  std::swap(s, e);
  auto place = [](WX_Data_Jubbet& cell, int x, int y) {
    cell.PosX = x;
    cell.PosY = y;
    if (cell.JubbetClass) {
      cell.JubbetClass->PosX = x;
      cell.JubbetClass->PosY = y;
    }
  };
  place(s, sx, sy);
  place(e, ex, ey);
}

// Reaching the unlock level is enough: with unlockLevel 10, level 9 gives a locked view with no
// badge, and level 10 with count 0 gives the plus badge.
ButtonView ViewFor(int level, int unlockLevel, int count) {
  ButtonView v;
  if (level < unlockLevel) {
    v.locked = true;
    return v;
  }
  v.count = count;
  v.showCount = count > 0;
  v.showPlus = count <= 0;
  return v;
}

}  // namespace WX_BoosterRules
