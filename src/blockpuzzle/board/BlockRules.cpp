/*
 * Works out what the board allows: groups, falls, shifts to the left, blasts, blank cells and drop
 * colours. The functions keep no state of their own and take the grid and view as arguments; row 0
 * is the bottom and y grows upwards. They move nothing, but CheckAllHowDoMoveLeft stores each
 * cell's LeftMoveCount in its record, and CheckHowDoMoveLeft reads those of the cells to the left
 * and below. The move lists describe the board as it was when asked, so they have to be applied
 * before it changes otherwise.
 */
#include "blockpuzzle/board/BlockRules.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/base/Random.h"

namespace blockpuzzle::BlockRules {

namespace {

using C = DefType::BlockColor;
using T = DefType::BlockType;

bool Empty(const Data_Block* c) { return c && c->IsEmpty(); }
bool Fixed(const Data_Block* c) { return c && IsFixed(c->BlockColor); }
bool Loose(const Data_Block* c) { return c && IsLoose(c->BlockColor); }
// Unlike the three tests above, this one needs a record that is not null.
bool Covered(const Data_Block* c) { return c->BlockType == T::Ripped || c->BlockType == T::Pollution; }

// One group search over the view as it lies on the board, depth first as
// the rule reads (up, down, left, right from each cell, each followed to its
// end before the next), on a stack of its own and judging each cell once: a
// view of one colour is searched from each of its cells in turn. The marks
// live on the stack for a nine-by-nine view.
class Search {
 public:
  // The view is cut down to the grid, so each cell that passes Inside has a record and Run need
  // not test for null. A view wholly off the grid gives an empty range, and Run then returns at
  // once.
  Search(const BlockGrid& grid, const ViewWindow& view)
      : grid_(grid), x0_(std::max(view.StartPosX, 0)), x1_(std::min(view.EndPosX, grid.Width() - 1)),
        y0_(std::max(view.StartPosY, 0)), y1_(std::min(view.EndPosY, grid.Height() - 1)) {}

  void Run(int x, int y, DefType::BlockColor color, BlockList& out) {
    if (x1_ < x0_ || y1_ < y0_) return;
    const std::size_t cells = static_cast<std::size_t>(x1_ - x0_ + 1) * static_cast<std::size_t>(y1_ - y0_ + 1);
    std::array<std::uint8_t, kLocal> localMarks{};
    // One frame more than there are cells: each cell in the view is pushed at most once, and a
    // start cell outside the view adds its own.
    std::array<Frame, kLocal + 1> localStack;
    std::vector<std::uint8_t> bigMarks;
    std::vector<Frame> bigStack;
    std::uint8_t* marks = localMarks.data();
    Frame* stack = localStack.data();
    if (cells > kLocal) {
      bigMarks.assign(cells, kUnknown);
      bigStack.resize(cells + 1);
      marks = bigMarks.data();
      stack = bigStack.data();
    }
    if (Inside(x, y)) marks[Index(x, y)] = kClosed;
    std::size_t depth = 0;
    stack[depth++] = {x, y, 0};
    static constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    while (depth > 0) {
      Frame& f = stack[depth - 1];
      if (f.next == 4) {
        --depth;
        continue;
      }
      const int nx = f.x + kSteps[f.next][0], ny = f.y + kSteps[f.next][1];
      // Advanced before any push, so that when the search comes back to this frame it goes on with
      // the next side.
      ++f.next;
      if (!Inside(nx, ny)) continue;
      std::uint8_t& mark = marks[Index(nx, ny)];
      if (mark == kClosed) continue;
      // Closed even if the colour turns out wrong. The search is for a single colour, so a
      // rejected cell can never qualify later.
      mark = kClosed;
      Data_Block* c = grid_.At(nx, ny);
      if (c->BlockColor != color || Covered(c)) continue;
      // Reserves only once a first neighbour matches, so a lone block costs no large allocation.
      if (out.size() == 1) out.reserve(cells + 1);
      out.push_back(c);
      stack[depth++] = {nx, ny, 0};
    }
  }

 private:
  struct Frame {
    int x, y, next;
  };
  static constexpr std::size_t kLocal = 81;
  static constexpr std::uint8_t kUnknown = 0, kClosed = 1;

  bool Inside(int x, int y) const { return x >= x0_ && x <= x1_ && y >= y0_ && y <= y1_; }
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>((x - x0_) * (y1_ - y0_ + 1) + (y - y0_)); }

  const BlockGrid& grid_;
  const int x0_, x1_, y0_, y1_;
};

// Any colour not listed can start a group as long as the cell has no cover. That includes sugar
// cubes, which have the Pollution colour and the Basic type.
bool StartsNoGroup(const Data_Block& c) {
  switch (c.BlockColor) {
    case C::NoBlock:
    case C::Obstacle:
    case C::IceBlock:
    case C::ButterImageCube:
    case C::Stone:
    case C::Bomb:
    case C::ZR_Material: return true;
    default: return Covered(&c);
  }
}


}  // namespace

BlockList CheckPoint(const BlockGrid& grid, const ViewWindow& view, int x, int y) {
  BlockList out;
  Data_Block* start = grid.At(x, y);
  if (!start || StartsNoGroup(*start)) return out;
  out.push_back(start);
  Search(grid, view).Run(x, y, start->BlockColor, out);
  // The start is always in the list, so a size of 1 means no neighbour matched.
  if (out.size() < 2) out.clear();
  return out;
}

bool Check2UpMatchBlock(const BlockGrid& grid, const ViewWindow& view) {
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y)
      if (!CheckPoint(grid, view, x, y).empty()) return true;
  return false;
}

int CheckHowDoMoveDown(const BlockGrid& grid, const ViewWindow& view, int x, int y) {
  const Data_Block* c = grid.At(x, y);
  if (!c || c->IsEmpty() || IsFixed(c->BlockColor)) return 0;
  int d = 0;
  // Loose blocks on the way do not stop the count, because they fall as well. With a block in row
  // 4, empty cells in rows 3 and 1 and loose blocks in rows 2 and 0, the result is 2: it lands in
  // row 2, while the block from row 2 lands in row 1.
  for (int r = y - 1; r >= view.StartPosY; --r) {
    const Data_Block* below = grid.At(x, r);
    if (!below || Fixed(below)) break;
    if (below->IsEmpty()) ++d;
  }
  return d;
}

// Each column is listed from the bottom up, the order in which the swaps must be made. With row 0
// empty and blocks in rows 1 and 2, the first move frees row 1 for the second.
std::vector<Data_DownMove> CheckAllHowDoMoveDown(const BlockGrid& grid, const ViewWindow& view) {
  std::vector<Data_DownMove> moves;
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y)
      if (int d = CheckHowDoMoveDown(grid, view, x, y); d > 0) moves.push_back({x, y, d});
  return moves;
}

// Relies on the LeftMoveCount of the cells to the left and below being current, as they are during
// CheckAllHowDoMoveLeft. The first loop finds a distance, and the rules after it lower or replace
// it, so their order decides which one wins.
int CheckHowDoMoveLeft(const BlockGrid& grid, const ViewWindow& view, int x, int y) {
  const Data_Block* self = grid.At(x, y);
  if (!self || self->IsEmpty() || IsFixed(self->BlockColor)) return 0;
  auto at = [&grid](int cx, int cy) { return grid.At(cx, cy); };
  const bool belowInView = y - 1 >= view.StartPosY;

  int n = 0;
  // The block passes from column c + 1 into column c.
  for (int c = x - 1; c >= view.StartPosX; --c) {
    const Data_Block* here = at(c, y);
    // Counted before the stops below, so a step into an empty cell is included even if the block
    // goes no further.
    if (Empty(here)) ++n;
    // Leaving a fixed support over a gap ends the slide just past the edge.
    if (belowInView && at(c + 1, y - 1) && Empty(at(c, y - 1)) && Fixed(at(c + 1, y - 1))) break;
    if (belowInView && at(c - 1, y - 1) && Fixed(at(c, y - 1)) && Loose(at(c - 1, y - 1))) break;
    if (here) {
      const Data_Block* above = at(c, y + 1);
      if (Loose(here) && above && Loose(above) && above->LeftMoveCount == 0) break;
      // A loose block that stays where it is bars the way; one that will shift itself does not.
      if (Loose(here) && here->LeftMoveCount == 0) break;
      if (Fixed(here)) break;
    }
  }

  const Data_Block* below = at(x, y - 1);
  const Data_Block* belowLeft = at(x - 1, y - 1);
  // Never further than the loose block it stands on.
  if (below && belowInView && Loose(below) && below->LeftMoveCount < n) n = below->LeftMoveCount;
  // Standing on a fixed block: only a step off its edge.
  if (below && belowLeft && belowInView && Fixed(below)) {
    // The last case overrides the first. A loose block below to the left normally holds this one
    // at 0, but if that block is itself shifting, say by 2, the result becomes 1.
    if (Loose(belowLeft)) n = 0;
    if (Empty(belowLeft)) n = 1;
    if (Loose(belowLeft) && belowLeft->LeftMoveCount > 0) n = 1;
  }
  // Never further than the column to its left, from its row up.
  for (int r = y; r <= view.EndPosY; ++r) {
    const Data_Block* left = at(x - 1, r);
    if (!left) continue;
    // The first record not marked as moving ends the scan, and the records above it set no limit.
    if (!left->isMove) break;
    if (left->LeftMoveCount < n) n = left->LeftMoveCount;
  }
  // Sliding over butter: every empty cell beside the butter it rides on.
  bool seen = false;
  // Replaces the distance found so far: the first empty cell sets it to 1 and each further one
  // adds 1. For a block in column 3 riding on butter in columns 3 to 1, with columns 2 and 1 of
  // its row empty and column 0 occupied, the result is 2.
  for (int c = x; c >= view.StartPosX; --c) {
    const Data_Block* under = at(c, y - 1);
    const Data_Block* ahead = at(c - 1, y);
    if (!under || !ahead || !belowInView) continue;
    if (under->BlockColor != C::ButterImageCube) break;
    if (ahead->IsEmpty()) {
      n = seen ? n + 1 : 1;
      seen = true;
    }
  }
  // At the edge of a butter patch it stops.
  if (below && belowLeft && belowInView && below->BlockColor != C::ButterImageCube &&
      belowLeft->BlockColor == C::ButterImageCube)
    n = 0;
  const Data_Block* left = at(x - 1, y);
  // Needed at the end because the butter loop does not stop at an occupied cell and may have
  // counted empty ones beyond it.
  if (below && left && belowInView && Fixed(below) && Fixed(left)) return 0;
  return n;
}

std::vector<Data_LeftMove> CheckAllHowDoMoveLeft(const BlockGrid& grid, const ViewWindow& view) {
  std::vector<Data_LeftMove> moves;
  // Columns run left to right and rows bottom up, so the counts that a block depends on are stored
  // before its own is worked out.
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
      Data_Block* c = grid.At(x, y);
      if (!c) continue;
      c->LeftMoveCount = 0;
      const int s = CheckHowDoMoveLeft(grid, view, x, y);
      // Zero is stored too, since a count of 0 is what tells later blocks that this one stands
      // still.
      c->LeftMoveCount = s;
      if (s > 0) moves.push_back({x, y, s});
    }
  return moves;
}

BlockList CheckGetMaterial(const BlockGrid& grid, const ViewWindow& view) {
  BlockList out;
  // Looks at the bottom row of the board itself, wherever the view starts.
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    if (Data_Block* c = grid.At(x, 0); c && c->BlockColor == C::ZR_Material) out.push_back(c);
  return out;
}

BlockList CheckOverBlock(const BlockGrid& grid, const ViewWindow& view, int n) {
  BlockList out;
  if (n <= 0) return out;
  // With the view ending at row 8 and n = 2, rows 9 and 10 are searched.
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.EndPosY + 1; y <= view.EndPosY + n; ++y)
      if (Data_Block* c = grid.At(x, y); c && !c->IsEmpty() && c->BlockColor != C::Obstacle) out.push_back(c);
  return out;
}

std::optional<Data_BlockPos> CheckHammeringIceBlock(const BlockGrid& grid, int x, int y) {
  const Data_Block* c = grid.At(x, y - 1);
  if (!c || c->BlockColor != C::IceBlock) return std::nullopt;
  return Data_BlockPos{x, y - 1, c->BlockColor};
}

BlockList BombNeighbours(const BlockGrid& grid, const ViewWindow& view, int x, int y) {
  static constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  BlockList out;
  for (const auto& s : kSteps) {
    const int nx = x + s[0], ny = y + s[1];
    if (!view.Contains(nx, ny)) continue;
    Data_Block* c = grid.At(nx, ny);
    if (!c) continue;
    const C color = c->BlockColor;
    // Ice, stone and other bombs are not excluded, so a blast reaches them. The bomb's own cell is
    // not among the steps and has to be handled by the caller.
    if (color == C::Obstacle || color == C::ZR_Material || color == C::NoBlock || color == C::ButterImageCube)
      continue;
    out.push_back(c);
  }
  return out;
}

std::vector<Data_Blank> CheckNoBlockArea(const BlockGrid& grid, const ViewWindow& view) {
  std::vector<Data_Blank> out;
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.EndPosY; y >= view.StartPosY; --y) {
      const Data_Block* c = grid.At(x, y);
      // Only cells open to the top of the view count. In a view of rows 0 to 8 with blocks in rows
      // 0 and 2, rows 8 down to 3 are listed, but the hole in row 1 is not.
      if (!c || !c->IsEmpty()) break;
      out.push_back({x, y});
    }
  return out;
}

int StackHeight(const BlockGrid& grid, const ViewWindow& view) {
  const int viewHeight = view.EndPosY - view.StartPosY + 1;
  int h = 0;
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
      const Data_Block* c = grid.At(x, y);
      // Measured from the bottom of the view to the highest block, holes included: with the view
      // starting at row 3, a block in row 7 gives 5.
      if (c && !c->IsEmpty() && c->BlockColor != C::Obstacle) h = std::max(h, y - view.StartPosY + 1);
      if (h == viewHeight) return h;
    }
  return h;
}

Data_Block* FirstBlockInView(const BlockGrid& grid, const ViewWindow& view) {
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y)
      if (Data_Block* c = grid.At(x, y); c && !c->IsEmpty()) return c;
  return nullptr;
}

int CountStartBlocks(const BlockGrid& grid) {
  int n = 0;
  // Covers the whole grid, including rows outside the view, and goes by type, not colour.
  for (int x = 0; x < grid.Width(); ++x)
    for (int y = 0; y < grid.Height(); ++y) switch (grid.At(x, y)->BlockType) {
        case T::Basic:
        case T::Ice:
        case T::Stone:
        case T::Bomb:
        case T::Ripped:
        case T::ZR_Material:
        case T::Pollution: ++n; break;
        default: break;
      }
  return n;
}

std::optional<DefType::BlockColor> DrawDropColor(const std::vector<Data_DropBlock>& table, int r) {
  // Wide enough for any table: a weight near the int limit must not wrap.
  std::int64_t sum = 0;
  // The running sum picks the row. With weights 20, 30 and 50, an r of 20 takes the first row, 21
  // the second and 51 the third, while 101 lies past the end and gives nothing.
  for (const Data_DropBlock& row : table) {
    sum += row.DropPer;
    if (sum >= r) return row.BlockColor;
  }
  return std::nullopt;
}

// Renames the basic colours present in the list among themselves, so the pattern of equal entries
// survives and no new colour appears. A colour may be drawn as its own new name, and entries that
// are not basic colours stay as they are.
void ShuffleBasicColors(std::vector<std::string>& colorList) {
  std::vector<std::string> found;
  for (C c : kBasicColors) {
    const std::string text = std::to_string(static_cast<int>(c));
    if (std::find(colorList.begin(), colorList.end(), text) != colorList.end()) found.push_back(text);
  }
  std::vector<std::string> pool = found, renamed;
  while (!pool.empty()) {
    const int i = engine::Random::Range(0, static_cast<int>(pool.size()));
    renamed.push_back(pool[i]);
    pool.erase(pool.begin() + i);
  }
  for (std::string& entry : colorList) {
    // Looked up by the old name, once per entry, so renames do not chain: if a and b trade names,
    // the list a, b, a becomes b, a, b.
    auto it = std::find(found.begin(), found.end(), entry);
    if (it != found.end()) entry = renamed[it - found.begin()];
  }
}

}  // namespace blockpuzzle::BlockRules
