/*
 * Decides, without any waits, what happens to board cells in a clear: points, burst, state after
 * the hit, beam reach and magic-ball lengths. Nearly every function maps its arguments to an
 * answer and keeps no state. CollectSide is the one that writes to the board: it marks the cells
 * it gathers as MAGICJUBBET, and ScoreOf later reads that mark to give the beam score. ScoreOf and
 * BurstOf need the cell's type as it was before the hit, while AfterPassOf needs the type the
 * rules have left.
 */
#include "clearing/WX_ClearingRules.h"

#include <cstdlib>

#include "board/WX_GamePlayDatas.h"

using R = WX_ClearingRules;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using JM = WX_DefType::JUBBET_MAGIC;
using TC = WX_DefType::TARGET_CHOCOLATE;
using DT = WX_DefType::DESTROY_TYPE;

bool R::IsMold(JT t) { return t == JT::MOLD_1 || t == JT::MOLD_2 || t == JT::MOLD_3; }
bool R::IsShield(JT t) { return t == JT::TARGET_SHIELD_1 || t == JT::TARGET_SHIELD_2 || t == JT::TARGET_SHIELD_3; }

// Integer division raises the price with every third piece: k = 0 to 2 give 200, k = 3 to 5 give
// 250 and k = 6 gives 300, each times doublePoint.
int R::ChainPoints(int k, int doublePoint) { return (200 + 50 * (k / 3)) * doublePoint; }

int R::LineScore(int n, int doublePoint) {
  int total = 0;
  // Four pieces at doublePoint 1 give 200 + 200 + 200 + 250 = 850; a zero or negative n gives 0.
  for (int k = 0; k < n; ++k) total += ChainPoints(k, doublePoint);
  return total;
}

R::CellScore R::ScoreOf(const WX_Data_Jubbet& cell, DestroyExTypeDef mode, TC under) {
  const JT t = cell.JubbetType();
  // Magic is tested before the beam mark, so a striped piece hit by a beam scores as Magic200 and
  // not as Beam50.
  if (cell.JubbetMagicType != JM::NORMAL) return CellScore::Magic200;
  if (cell.DestroyType == DT::MAGICJUBBET) {
    // Candies and molds reached by a beam score through their own rules.
    return (t == JT::TARGET || IsMold(t)) ? CellScore::None : CellScore::Beam50;
  }
  if (t == JT::SPIDER_WEB || t == JT::GHOST || IsMold(t) || t == JT::ICE) return CellScore::None;
  if (mode == DestroyExTypeDef::MagicHammer) {
    if (t == JT::EMPTY_2 && HasChocolate(under)) return CellScore::None;
    if (IsShield(t) || t == JT::TARGET || t == JT::CHEESE) return CellScore::None;
  }
  return CellScore::Chain;
}

R::CellBurst R::BurstOf(JT t, DestroyExTypeDef mode, TC under) {
  if (t == JT::ICE) return CellBurst::MeltIce;
  if (t == JT::SPIDER_WEB || IsShield(t) || t == JT::SNOW_BOMB) return CellBurst::None;
  if (t == JT::TARGET) return CellBurst::Candy;
  if (t == JT::CHEESE || t == JT::BUTTERFLY || t == JT::GHOST || IsMold(t)) return CellBurst::None;
  if (t == JT::EMPTY_2 && HasChocolate(under) && mode == DestroyExTypeDef::MagicHammer) return CellBurst::None;
  return CellBurst::Piece;
}

JM R::TurnStartPoint(JM registered, JM lineKind) {
  // A cross, or a stripe lying across the beam, keeps its kind; a horizontal stripe in a
  // horizontal beam turns vertical, since its own line is being cleared already.
  if (registered == JM::HORIZONTAL && lineKind == JM::HORIZONTAL) return JM::VERTICAL;
  if (registered == JM::VERTICAL && lineKind == JM::VERTICAL) return JM::HORIZONTAL;
  return registered;
}

bool R::JoinsLine(JT t) {
  switch (t) {
    case JT::NORMAL:
    case JT::TIME_NORMAL:
    case JT::RAINBOW:
    case JT::CHAMELEON:
    case JT::ICE:
    case JT::SPIDER_WEB:
    case JT::TARGET:
    case JT::TARGET_SHIELD_1:
    case JT::TARGET_SHIELD_2:
    case JT::TARGET_SHIELD_3:
    case JT::MOLD_1:
    case JT::MOLD_2:
    case JT::MOLD_3:
    case JT::CHEESE:
    case JT::BACTERIA:
    case JT::GHOST:
    case JT::BUTTERFLY:
    case JT::SNOW_BOMB:
      return true;
    default:
      return false;
  }
}

bool R::CheeseStopsLine(const WX_Data_Jubbet& cheese, bool besideStart, DestroyExTypeDef mode, DT startDestroyType) {
  const bool passes = besideStart && cheese.JubbetLevel == 2 && mode == DestroyExTypeDef::Normal &&
                      startDestroyType == DT::NORMAL;
  return !passes;
}

std::vector<WX_Data_Jubbet*> R::CollectSide(const WX_Data_Jubbet& start, int x0, int y0, int dx, int dy,
                                            DestroyExTypeDef mode, const std::function<void(int, int)>& onPass) {
  std::vector<WX_Data_Jubbet*> side;
  for (int x = x0 + dx, y = y0 + dy; WX_GamePlayDatas::IsValidJubbetTilePos(x, y); x += dx, y += dy) {
    if (start.PosX < 0 || start.PosY < 0) continue;
    WX_Data_Jubbet& cell = WX_GamePlayDatas::JubbetTile[x][y];
    // A cell already marked isDestroy is not collected again, but onPass still runs for it.
    if (!cell.isDestroy && JoinsLine(cell.JubbetType())) {
      cell.DestroyType = DT::MAGICJUBBET;
      side.push_back(&cell);
    }
    if (onPass) onPass(x, y);
    // The type is read after onPass, which may have changed the cell. The cheese itself has been
    // through the collection test by now, so a beam that stops here still hits it.
    if (cell.JubbetType() == JT::CHEESE) {
      const bool beside = std::abs(x - x0) + std::abs(y - y0) == 1;
      if (CheeseStopsLine(cell, beside, mode, start.DestroyType)) break;
    }
  }
  return side;
}

R::AfterPass R::AfterPassOf(JT t) {
  if (t == JT::ICE) return AfterPass::MeltIce;
  if (t == JT::SNOW_BOMB || t == JT::GHOST || IsMold(t) || t == JT::TARGET || IsShield(t) || t == JT::BUTTERFLY ||
      t == JT::CHEESE)
    return AfterPass::Keep;
  if (t == JT::BUTTERFLY_DESTROY) return AfterPass::Plain;
  if (t == JT::SPIDER_WEB) return AfterPass::TearWeb;
  // Also reached by cells that a rule has already turned into EMPTY_2.
  return AfterPass::Reset;
}

bool R::IsBallTarget(const WX_Data_Jubbet& cell) {
  const int c = static_cast<int>(cell.JubbetColor);
  return cell.JubbetType() == JT::NORMAL && c >= static_cast<int>(JC::RED) && c <= static_cast<int>(JC::BLUE) &&
         cell.JubbetMagicType == JM::NORMAL;
}

int R::BallThreshold(int level, int first, int second, int later) {
  if (level < 0) return 0;
  if (level == 0) return first;
  // Level 2 gives 7 + 5 + 3 * 1 = 15 with the default steps.
  return first + second + later * (level - 1);
}

bool R::EarnsBall(int level, int lineLength, int first, int second, int later) {
  // Equality means a length past the threshold earns nothing: at level 0, length 7 earns and
  // length 8 does not. The level test keeps length 0 from matching the 0 of a negative level.
  return level >= 0 && lineLength == BallThreshold(level, first, second, later);
}

JM R::NextMagicKind(JM current, int draw01) {
  switch (current) {
    case JM::NORMAL:
      return draw01 == 0 ? JM::HORIZONTAL : JM::VERTICAL;
    case JM::HORIZONTAL:
    case JM::VERTICAL:
      return JM::CROSS;
    default:
      return current;
  }
}

std::vector<Data_JubbetPos> R::Neighbours4(int x, int y) { return WX_GamePlayDatas::Neighbours4(x, y); }

TC R::ChocolateAt(int x, int y) {
  return WX_GamePlayDatas::IsValidJubbetTilePos(x, y) ? WX_GamePlayDatas::ExternalTile[x][y].TargetChocolate
                                                      : TC::NORMAL;
}

std::string_view R::ExplosionState(JC colour, JT type) {
  switch (colour) {
    case JC::RED: return "Red";
    case JC::YELLOW: return "Yellow";
    case JC::ORANGE: return "Orange";
    case JC::GREEN: return "Green";
    case JC::PURPLE: return "Purple";
    case JC::BLUE: return "Blue";
    case JC::BLACK: return "Black";
    default:
      return (colour == JC::RAINBOW || type == JT::RAINBOW) ? "Rainbow" : "";
  }
}
