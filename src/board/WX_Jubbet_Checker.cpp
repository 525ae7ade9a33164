/*
 * Searches the board for groups that can form a line and works out which pieces should fall, slide
 * or be added. The match checks flood over a colour snapshot, and the list-based Check functions
 * do the same walk on the live board. The move checks return a plan of source and destination
 * cells, or nullopt when nothing moves, and leave carrying it out to the caller.
 * CheckNoMatchJubbet is the one that changes the board, by recolouring pieces; CheckMoveDiagonal
 * also updates IsTween. Row 0 is the bottom, so falling means a smaller y.
 */
#include "board/WX_Jubbet_Checker.h"

#include <algorithm>
#include <cstdint>

#include "board/WX_GamePlayDatas.h"
#include "platform/base/Random.h"

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;
using BG = WX_DefType::JUBBET_BG_TYPE;
using D = WX_GamePlayDatas;

namespace {

constexpr int kCols = D::kColumns;
constexpr int kRows = D::kRows;

// Right column first, then left, then up and down.
constexpr int kDX[8] = {1, 1, 1, -1, -1, -1, 0, 0};
constexpr int kDY[8] = {1, 0, -1, 1, 0, -1, 1, -1};

inline bool OnBoard(int x, int y) { return x >= 0 && x < kCols && y >= 0 && y < kRows; }
inline WX_Data_Jubbet& At(int x, int y) { return D::JubbetTile[x][y]; }
inline bool Matchable(int x, int y) { return D::IsNormalJubbet(At(x, y).JubbetType()); }
inline bool IsEmpty2(int x, int y) { return At(x, y).JubbetType() == JT::EMPTY_2; }

// The flood fills of the match checks run over a snapshot of the board: the
// colour of every matchable piece, -1 elsewhere and on a border around the
// grid, so a step is one compare. "Not yet in the list" is a mark per slot
// (each record sits in one slot), so a check allocates nothing until it
// hands its group back.
struct Flood {
  // Each column has a border slot at both ends, so a step up or down from an edge row lands on -1,
  // not in the next column.
  static constexpr int kStride = kRows + 2;
  int color[(kCols + 2) * kStride];
  int cells[kCols * kRows];
  int count = 0;
  // One bit per cell, so the board may have at most 64 cells.
  std::uint64_t seen = 0;

  static int Slot(int x, int y) { return (x + 1) * kStride + y + 1; }
  // Undoes Slot and drops the border: cell (0, 0) is slot kStride + 1 and bit 0, cell (1, 0) is
  // bit kRows. It is valid for board slots only, which is why the floods test the colour before
  // calling Has.
  static int Bit(int slot) { return (slot / kStride - 1) * kRows + slot % kStride - 1; }

  // The colours are copied once; a change to the board after this is not seen by the flood.
  Flood() {
    std::fill(std::begin(color), std::end(color), -1);
    for (int x = 0; x < kCols; ++x)
      for (int y = 0; y < kRows; ++y)
        if (Matchable(x, y)) color[Slot(x, y)] = static_cast<int>(At(x, y).JubbetColor);
  }

  void Clear() {
    count = 0;
    seen = 0;
  }
  void Add(int slot) {
    seen |= std::uint64_t{1} << Bit(slot);
    cells[count++] = slot;
  }
  bool Has(int slot) const { return seen >> Bit(slot) & 1u; }

  // Neighbour order of the checks: the right column, the left one, up, down.
  static constexpr int kStep[8] = {kStride + 1, kStride, kStride - 1, -kStride + 1, -kStride, -kStride - 1, 1, -1};

  // Does not add its own slot. The start joins the list when a matching neighbour looks back at
  // it, so a lone piece counts 0 and a pair counts 2.
  void Around(int slot) {
    const int c = color[slot];
    for (int step : kStep) Same(slot + step, c);
  }
  void Same(int slot, int c) {
    if (color[slot] != c || Has(slot)) return;
    // Marked before spreading; otherwise two equal neighbours would call each other without end.
    Add(slot);
    Around(slot);
  }
  void AroundAny(int slot) {
    for (int step : kStep) Any(slot + step);
  }
  // Accepts a piece of whatever colour but spreads on through that piece's own colour, so only the
  // first step from the start may change colour.
  void Any(int slot) {
    if (color[slot] < 0 || Has(slot)) return;
    Add(slot);
    Around(slot);
  }

  int X(int i) const { return cells[i] / kStride - 1; }
  int Y(int i) const { return cells[i] % kStride - 1; }
  WX_Data_Jubbet* Cell(int i) const { return &D::JubbetTile[X(i)][Y(i)]; }
  WX_Jubbet_Checker::CellList List() const {
    WX_Jubbet_Checker::CellList list;
    list.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) list.push_back(Cell(i));
    return list;
  }
  // The same range 1 to 7 that has a line sprite in WX_Jubbet_Line.
  bool StartsLine(int slot) const { return color[slot] >= 1 && color[slot] <= 7; }
};

// Stops at the first start cell whose group has 3 or more pieces and leaves that group in f. On
// false, f holds what the last cell gave, at most two pieces.
bool FindGroup(Flood& f) {
  for (int x = 0; x < kCols; ++x)
    for (int y = 0; y < kRows; ++y) {
      const int slot = Flood::Slot(x, y);
      f.Clear();
      if (f.StartsLine(slot)) f.Around(slot);
      if (f.count > 2) return true;
    }
  return false;
}

bool FindCluster(Flood& f) {
  for (int x = 0; x < kCols; ++x)
    for (int y = 0; y < kRows; ++y) {
      const int slot = Flood::Slot(x, y);
      f.Clear();
      if (f.StartsLine(slot)) {
        // The start is added by hand here, as neighbours of another colour would not lead back to
        // it. A red piece touching one blue and one green already gives 3.
        f.Add(slot);
        f.AroundAny(slot);
      }
      if (f.count > 2) return true;
    }
  return false;
}

bool InList(const WX_Jubbet_Checker::CellList& list, const WX_Data_Jubbet* cell) {
  return std::find(list.begin(), list.end(), cell) != list.end();
}

}  // namespace

WX_Jubbet_Checker::CellList WX_Jubbet_Checker::Check3MatchJubbet() const {
  Flood f;
  FindGroup(f);
  return f.List();
}

// Recurses with CheckMatchJubbet until no new neighbour of the colour is found; the caller's list
// doubles as the visited set.
void WX_Jubbet_Checker::CheckAroundMatchJubbet(CellList& list, int x, int y) const {
  const JC color = At(x, y).JubbetColor;
  for (int i = 0; i < 8; ++i) CheckMatchJubbet(list, x + kDX[i], y + kDY[i], color);
}

void WX_Jubbet_Checker::CheckMatchJubbet(CellList& list, int x, int y, JC jubbetColor) const {
  // The board test has to come first, as the later ones read the cell.
  if (!OnBoard(x, y) || !Matchable(x, y) || At(x, y).JubbetColor != jubbetColor || InList(list, &At(x, y))) return;
  list.push_back(&At(x, y));
  CheckAroundMatchJubbet(list, x, y);
}

WX_Jubbet_Checker::CellList WX_Jubbet_Checker::CheckDiffColor3MatchJubbet() const {
  Flood f;
  FindCluster(f);
  return f.List();
}

void WX_Jubbet_Checker::CheckAroundDiffMatchJubbet(CellList& list, int x, int y) const {
  for (int i = 0; i < 8; ++i) CheckDiffColorMatchJubbet(list, x + kDX[i], y + kDY[i]);
}

void WX_Jubbet_Checker::CheckDiffColorMatchJubbet(CellList& list, int x, int y) const {
  if (!OnBoard(x, y) || !Matchable(x, y) || InList(list, &At(x, y))) return;
  list.push_back(&At(x, y));
  // From here the walk follows this piece's own colour, as Flood::Any does.
  CheckAroundMatchJubbet(list, x, y);
}

// True means that no line exists and no three touching pieces were found to make one from. False
// means a line exists, or has just been made by recolouring.
bool WX_Jubbet_Checker::CheckNoMatchJubbet() {
  Flood f;
  if (FindGroup(f)) return false;
  if (!FindCluster(f)) return true;

  const JC color = f.Cell(engine::Random::Range(0, f.count))->JubbetColor;
  // The first three found are connected: the second touches the start, and the third touches one
  // of those two. With red, blue and green found and blue drawn, all three become blue and can be
  // joined.
  for (int i = 0; i < 3; ++i) {
    const int x = f.X(i);
    const int y = f.Y(i);
    At(x, y).JubbetColor = color;
    // The record is changed above; the callback lets its owner follow with the new colour.
    if (SetColorType) SetColorType(x, y, true);
  }
  return false;
}

std::optional<WX_Data_Move> WX_Jubbet_Checker::CheckDownEmpty(int posX, int posY) const {
  if (!At(posX, posY).AllowMove) return std::nullopt;
  std::optional<WX_Data_Move> move;
  // Each empty cell overwrites the move, so the lowest reachable one remains: from y 5 with 4 and
  // 3 empty and 2 filled, the result is y 3.
  for (int j = posY - 1; j >= 0 && IsEmpty2(posX, j); --j) move = WX_Data_Move{posX, posY, posX, j};
  return move;
}

WX_Jubbet_Checker::Plan WX_Jubbet_Checker::CheckMoveDown() const {
  Plan plan;
  for (int x = 0; x < kCols; ++x)
    for (int y = 0; y < kRows; ++y)
      if (auto move = CheckDownEmpty(x, y)) {
        if (!plan) plan.emplace();
        plan->push_back(*move);
      }
  return plan;
}

bool WX_Jubbet_Checker::IsIceCreamBlocker(const WX_Data_Jubbet& cell) {
  switch (cell.JubbetType()) {
    case JT::ICE:
    case JT::ROTATOR:
    case JT::TIME_BOMB:
    case JT::INK:
    case JT::BACTERIADISH:
    case JT::SPIDER_WEB:
    case JT::NINJA:
    case JT::EMPTY_1:
    case JT::CANNON_2:
    case JT::CANNON_3:
    case JT::GHOST:
      return true;
    case JT::CHEESE:
      // Cheese blocks at level 2 only; at other levels it does not trigger the sidestep.
      return cell.JubbetLevel == 2;
    default:
      return false;
  }
}

bool WX_Jubbet_Checker::IsSlideSide(JT type) {
  switch (type) {
    case JT::EMPTY_1:
    case JT::MOLD_1:
    case JT::MOLD_2:
    case JT::MOLD_3:
    case JT::ROTATOR:
    case JT::BACTERIA:
    case JT::TIME_BOMB:
    case JT::SNOW:
    case JT::CANDYDISH:
    case JT::BACTERIADISH:
    case JT::SPIDER_WEB:
    case JT::SPIDER:
    case JT::NINJA:
    case JT::INK:
    case JT::TARGET_SHIELD_1:
    case JT::TARGET_SHIELD_2:
    case JT::TARGET_SHIELD_3:
    case JT::GHOST:
    case JT::BUTTERFLY:
    case JT::SNOWICE:
    case JT::CANNON_2:
    case JT::CANNON_3:
    case JT::SNOW_BOMB:
    case JT::EMPTY_2:
      return true;
    default:
      return false;
  }
}

WX_Jubbet_Checker::Plan WX_Jubbet_Checker::CheckMoveIceCreamDown() const {
  Plan plan;
  auto add = [&](WX_Data_Move m) {
    if (!plan) plan.emplace();
    plan->push_back(m);
  };
  for (int x = 0; x < kCols; ++x)
    for (int y = 0; y < kRows; ++y) {
      // A BRING piece steps aside only when a blocker lies directly below it. The row test guards
      // the read of y - 1, so a piece in row 0 is passed over.
      if (At(x, y).JubbetType() != JT::BRING || !OnBoard(x, y - 1) || !IsIceCreamBlocker(At(x, y - 1))) continue;
      for (int side : {1, -1}) {
        const int sx = x + side;
        // Both the cell beside the piece and the one under that must be empty, unlike
        // CheckMoveDiagonal, where the side cell may hold a listed type.
        if (OnBoard(sx, y - 1) && OnBoard(sx, y) && IsEmpty2(sx, y - 1) && IsEmpty2(sx, y))
          add({x, y, sx, y - 1});
      }
    }
  return plan;
}

WX_Jubbet_Checker::Plan WX_Jubbet_Checker::CheckMoveDiagonal() {
  // Cleared on each call and set when the scan meets a tweening piece, so a caller can tell an
  // empty plan on a resting board from one that is still moving.
  IsTween = false;
  Plan plan;
  // No two slides of one plan share a source or a destination.
  auto free = [&](const WX_Data_Move& m) {
    if (!plan) return true;
    return std::none_of(plan->begin(), plan->end(), [&](const WX_Data_Move& o) {
      return (o.srcPosX == m.srcPosX && o.srcPosY == m.srcPosY) || (o.dstPosX == m.dstPosX && o.dstPosY == m.dstPosY);
    });
  };
  auto slide = [&](int x, int y, int side) {
    const int sx = x + side;
    // For a piece at (2, 4) and side 1, cell (3, 4) must be of a slide type and (3, 3) empty; the
    // move is then (2, 4) to (3, 3).
    if (!OnBoard(sx, y) || !OnBoard(sx, y - 1) || !IsSlideSide(At(sx, y).JubbetType()) || !IsEmpty2(sx, y - 1))
      return false;
    const WX_Data_Move m{x, y, sx, y - 1};
    // If column 1 has already claimed (2, 3), a piece at (3, 4) cannot slide left into it in this
    // plan.
    if (!free(m)) return false;
    if (!plan) plan.emplace();
    plan->push_back(m);
    return true;
  };
  for (int x = 0; x < kCols; ++x)
    for (int y = 0; y < kRows; ++y) {
      const WX_Data_Jubbet& cell = At(x, y);
      if (cell.isTween) {
        IsTween = true;
        continue;
      }
      if (!cell.AllowMove) continue;
      // After a slide the rest of the column waits for the next plan.
      if (slide(x, y, 1) || slide(x, y, -1)) break;
    }
  return plan;
}

WX_Jubbet_Checker::Plan WX_Jubbet_Checker::CheckAddJubbet() const {
  int top = 0;
  // Finds the highest row with a cell other than EMPTY_1, which becomes the common entry row for
  // all columns. A row found above 0 ends the outer loop through its top == 0 test.
  for (int y = kRows - 1; y >= 0 && top == 0; --y)
    for (int x = 0; x < kCols; ++x)
      if (At(x, y).JubbetType() != JT::EMPTY_1) {
        top = y;
        break;
      }

  Plan plan;
  for (int x = 0; x < kCols; ++x) {
    // A column whose entry cell is not empty gets nothing, even if there are gaps further down.
    if (!IsEmpty2(x, top)) continue;
    for (int j = top; j >= 0 && IsEmpty2(x, j); --j) {
      if (!plan) plan.emplace();
      const BG under = D::ExternalTile[x][j].Jubbet_BG_Type;
      // Nothing from above reaches a warp exit or what lies under it; an
      // entrance is filled, but not the cells below it.
      if (under == BG::WARP_OUT) break;
      // Destinations run from the top down, each with its own move: with top 8, cells 8 and 7
      // empty and 6 filled, the plan gets y 8, then y 7. The source row is 11 for each of them.
      plan->push_back({x, 11, x, j});
      if (under == BG::WARP_IN) break;
    }
  }
  return plan;
}
