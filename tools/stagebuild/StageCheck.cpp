/*
 * Checks stages and gathers the problems as text, so that one run shows as many as possible.
 * CheckStage tests the source's own numbers and background codes, then builds the record, decodes
 * it and hands the view to CheckBoard for lines, missions, warps, refills and rotators. A failed
 * decode ends that stage early, because the board checks need the view. CheckStageSet and
 * CountShapes look across stages instead, comparing strings built from the cell codes without
 * decoding.
 */
#include "StageCheck.h"

#include <array>
#include <map>
#include <set>

#include "StageRecords.h"
#include "app/progress/SyncManager.h"
#include "board/WX_RotatorManager.h"

namespace stagebuild {

namespace {

// Undoes the x + 7y order: cell 23 becomes (2,3).
std::string Cell(int i) { return "(" + std::to_string(i % kWidth) + "," + std::to_string(i / kWidth) + ")"; }

// The plain values 8 to 10 and the spider values 44 to 46 lie apart, so two ranges are needed.
bool IsChocolate(int t) {
  return (t >= Type::TARGET_BG_1 && t <= Type::TARGET_BG_3) ||
         (t >= Type::TARGET_BG_1_SPIDER && t <= Type::TARGET_BG_3_SPIDER);
}
// A dish is left out on purpose of the range test; CheckBoard counts dishes separately.
bool IsCandy(int t) { return t == Type::TARGET || (t >= Type::TARGET_SHIELD_1 && t <= Type::TARGET_SHIELD_3); }

// A piece a line can pass through and the colour it would have there: the
// pool's draw for RANDOM (any colour), the rainbow joins every colour.
bool LinePiece(const BoardView& b, int i, int& colour) {
  const int t = b.type[i];
  const int c = b.colour[i];
  if (t == Type::RAINBOW) {
    // -1 means any colour; LineFits leaves negative values out of its comparison.
    colour = -1;
    return true;
  }
  const bool coloured = t == Type::NORMAL || (t >= Type::NORMAL_MAGIC && t <= Type::NORMAL_MAGIC_PORT) ||
                        t == Type::CHAMELEON || t == Type::TIME_NORMAL ||
                        (IsChocolate(t) && c <= Colour::BLACK);
  // The colour is not set on this path, so callers must test the result before reading it.
  if (!coloured) return false;
  colour = c == Colour::RANDOM ? -1 : c;
  // A piece whose colour is NONE (100) cannot be part of a line, even if its type could.
  return c <= Colour::BLACK;
}

// Compares columns and rows, not the index distance: cells 6 and 7 are (6,0) and (0,1), next to
// each other in the array but not on the board.
bool Neighbours(int a, int b) {
  const int dx = a % kWidth - b % kWidth, dy = a / kWidth - b / kWidth;
  return a != b && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

// True when three neighbouring line pieces can share one colour. Random
// pieces fit any colour: a board that happens to draw dead is reshuffled by
// the game, but a board without such a chain can never hold a line.
bool LineFits(const BoardView& b) {
  // Tries each chain a, m, z with m in the middle. The ends need not touch each other, but must be
  // different cells.
  for (int a = 0; a < kCells; ++a) {
    int ca;
    if (!LinePiece(b, a, ca)) continue;
    for (int m = 0; m < kCells; ++m) {
      int cm;
      if (!Neighbours(a, m) || !LinePiece(b, m, cm)) continue;
      for (int z = 0; z < kCells; ++z) {
        int cz;
        if (z == a || !Neighbours(m, z) || !LinePiece(b, z, cz)) continue;
        // Holds just the fixed colours of the chain. Red, random, red gives {1} and fits; red,
        // random, blue gives {1, 6} and does not; three random pieces give an empty set and fit.
        std::set<int> fixed;
        for (int c : {ca, cm, cz})
          if (c >= 0) fixed.insert(c);
        if (fixed.size() <= 1) return true;
      }
    }
  }
  return false;
}

// Cells that no piece can reach once they are cleared: the turn refills
// only the top row, pieces fall straight down, slide diagonally past a hole
// beside them and come out of warp exits. Such a cell stays empty for good.
std::vector<int> Unreachable(const BoardView& b) {
  // Only EMPTY_1 is a hole. Every other type, obstacles included, counts as a cell that pieces can
  // pass through.
  auto hole = [&](int x, int y) { return b.type[CellIndex(x, y)] == Type::EMPTY_1; };
  // The highest row with a usable cell. On a board of holes alone it stays -1, and no cell is fed
  // or reported.
  int top = -1;
  for (int y = kHeight - 1; y >= 0 && top < 0; --y)
    for (int x = 0; x < kWidth; ++x)
      if (!hole(x, y)) top = y;
  std::array<bool, kCells> fed{};
  // Repeats until a pass marks nothing new, because a warp exit may lie above its entrance and be
  // visited before the entrance is fed. Marks are never taken back, so the loop ends.
  for (bool changed = true; changed;) {
    changed = false;
    for (int y = kHeight - 1; y >= 0; --y)
      for (int x = 0; x < kWidth; ++x) {
        const int i = CellIndex(x, y);
        if (hole(x, y) || fed[i]) continue;
        bool ok = y == top;
        // An exit is fed only by a reached entrance with the same id; the cell above it is not
        // considered.
        if (!ok && b.under[i] == Under::WARP_OUT) {
          for (int e = 0; e < kCells && !ok; ++e)
            ok = fed[e] && b.under[e] == Under::WARP_IN && b.warpId[e] == b.warpId[i];
        } else if (!ok && y + 1 < kHeight && !hole(x, y + 1)) {
          // With a usable cell directly above, that cell alone decides and the diagonals are not
          // tried.
          ok = fed[CellIndex(x, y + 1)];
        } else if (!ok && y + 1 < kHeight) {
          // Below a hole, either upper diagonal will do: with a hole at (3,5), cell (3,4) is fed
          // from (2,5) or (4,5).
          for (int dx : {-1, 1}) {
            const int sx = x + dx;
            // The range test must stay first, so that no index is built for a column off the
            // board.
            ok |= sx >= 0 && sx < kWidth && !hole(sx, y + 1) && fed[CellIndex(sx, y + 1)];
          }
        }
        if (ok) fed[i] = changed = true;
      }
  }
  std::vector<int> out;
  for (int i = 0; i < kCells; ++i)
    if (b.type[i] != Type::EMPTY_1 && !fed[i]) out.push_back(i);
  return out;
}

}  // namespace

std::vector<std::string> CheckBoard(const StageSource& s, const BoardView& b) {
  std::vector<std::string> out;
  for (int i = 0; i < kCells; ++i) {
    // XA is the code for a hole, so any other code that decodes to EMPTY_1 was not recognised.
    if (b.type[i] == Type::EMPTY_1 && s.board[i] != "XA")
      out.push_back("cell " + Cell(i) + ": code '" + s.board[i] + "' means nothing to the game");
    if (b.type[i] == Type::WARP_IN || b.type[i] == Type::WARP_OUT)
      out.push_back("cell " + Cell(i) + ": code '" + s.board[i] +
                    "' is a warp mark on the piece layer, a piece nobody can see; warps belong in the background");
  }

  int normalColours = 0;
  for (int k = 0; k < b.poolSize; ++k) {
    if (b.pool[k] >= 1 && b.pool[k] <= Colour::BLACK) ++normalColours;
    else out.push_back("colour pool holds colour " + std::to_string(b.pool[k]) + ", which has no piece");
  }
  if (normalColours < 3) out.push_back("colour pool has " + std::to_string(normalColours) + " colours, needs 3 or more");

  // The two line tests ask different things: LineFits whether some draw of the random pieces could
  // give a line, hasPossibleLine what the game's check found after one seeded draw. One board can
  // be reported by both.
  if (!LineFits(b)) out.push_back("no line of three is possible on this board");
  if (!b.hasPossibleLine) out.push_back("no line of three is possible: the game's dead-board check finds none");

  int candies = 0, bring = 0, chocolate = 0, time = 0, dishes = 0;
  for (int i = 0; i < kCells; ++i) {
    const int t = b.type[i];
    candies += IsCandy(t);
    dishes += t == Type::CANDYDISH;
    bring += t == Type::BRING;
    chocolate += IsChocolate(t);
    time += t == Type::TIME_NORMAL;
  }
  switch (s.mission) {
    case Mission::Score:
      break;
    case Mission::Candies:
      // With a dish on the board, the candy count is not held against the target.
      if (candies + dishes == 0) out.push_back("candy mission without candies on the board");
      else if (dishes == 0 && candies < s.target)
        out.push_back("candy mission asks for " + std::to_string(s.target) + " candies, the board holds " +
                      std::to_string(candies));
      break;
    case Mission::IceCream: {
      if (bring == 0) out.push_back("ice-cream mission without ice creams on the board");
      // Exits are the usable cells of the lowest row that has one.
      int exitRow = -1;
      // The search climbs from the bottom and stops after the first row with a usable cell. If row
      // 0 holds only holes, cannons and warp entrances, row 1 is tried next.
      for (int y = 0; y < kHeight && exitRow < 0; ++y)
        for (int x = 0; x < kWidth; ++x) {
          const int i = CellIndex(x, y);
          if (b.type[i] != Type::EMPTY_1 && b.type[i] != Type::CANNON_2 && b.type[i] != Type::CANNON_3 &&
              b.under[i] != Under::WARP_IN)
            exitRow = y;
        }
      // The exitRow test keeps a board without any usable cell from being indexed with row -1.
      for (int x = 0; exitRow >= 0 && x < kWidth; ++x)
        if (b.type[CellIndex(x, exitRow)] == Type::BRING)
          out.push_back("ice cream at " + Cell(CellIndex(x, exitRow)) + " already stands on an exit");
      break;
    }
    case Mission::Chocolate:
      // The game counts the chocolate cells itself; the record should agree.
      if (chocolate == 0) out.push_back("chocolate mission without chocolate on the board");
      else if (chocolate != s.target)
        out.push_back("chocolate mission asks for " + std::to_string(s.target) + ", the board has " +
                      std::to_string(chocolate) + " chocolate cells");
      break;
  }
  if (s.mission != Mission::Score && s.target <= 0) out.push_back("mission count must be above 0");
  if (time > 0 && s.bombLimit <= 0) out.push_back("time pieces need a bomb countdown above 0");

  // Either mark creates the entry with both counts at 0, so one-sided warps show up too: two
  // entrances and no exit give {2, 0}, reported as having no exit.
  std::map<int, std::pair<int, int>> warps;  // id -> entrances, exits
  for (int i = 0; i < kCells; ++i) {
    if (b.under[i] == Under::WARP_IN) ++warps[b.warpId[i]].first;
    if (b.under[i] == Under::WARP_OUT) ++warps[b.warpId[i]].second;
  }
  for (const auto& [id, n] : warps)
    if (n.first == 0 || n.second == 0)
      out.push_back("warp " + std::to_string(id) + " has " + (n.first ? "no exit" : "no entrance"));
  if (const auto starved = Unreachable(b); !starved.empty()) {
    std::string cells;
    for (int i : starved) cells += " " + Cell(i);
    out.push_back("cells never refilled once cleared:" + cells);
  }
  for (int i = 0; i < kCells; ++i)
    if (b.type[i] == Type::ROTATOR && WX_RotatorManager::StandsOnEdge(i % kWidth, i / kWidth))
      out.push_back("rotator at " + Cell(i) + " stands on the board's edge; the game does not start the stage");
  return out;
}

std::vector<std::string> CheckStage(const StageSource& s) {
  std::vector<std::string> out;
  if (s.moves <= 0) out.push_back("moves must be above 0");
  // Equal steps fail as well: 100, 100, 200 is reported.
  if (!(s.stars[0] > 0 && s.stars[0] < s.stars[1] && s.stars[1] < s.stars[2]))
    out.push_back("star points must rise: 0 < star 1 < star 2 < star 3");
  for (int r : s.rewards)
    if (r < 0) out.push_back("star rewards must not be negative");
  if (s.bombLimit < 0) out.push_back("bomb countdown must not be negative");
  for (int i = 0; i < kCells; ++i) {
    const std::string& c = s.background[i];
    // A warp code starts with 4 or 5 followed by a digit, so 43 passes and 60 is reported.
    const bool warp = (c[0] == '4' || c[0] == '5') && c[1] >= '0' && c[1] <= '9';
    if (c != "00" && !warp) out.push_back("background cell " + Cell(i) + ": '" + c + "' is neither 00 nor a warp");
  }
  if (s.number == 1 && JoinCodes(s.board) != SyncManager::GuestFirstBoard())
    out.push_back("stage 1 must keep the board that guests are given");

  std::string error;
  // Reached even when problems were already found, so source and board problems appear together.
  auto board = DecodeBoard(MakeStageRecord(s), error);
  if (!board) {
    out.push_back("does not decode: " + error);
    return out;
  }
  for (auto& p : CheckBoard(s, *board)) out.push_back(std::move(p));
  return out;
}

std::map<int, std::vector<std::string>> CheckStageSet(const std::vector<StageSource>& stages) {
  std::map<int, std::vector<std::string>> out;
  std::map<std::string, int> first;
  for (const StageSource& s : stages) {
    // Moves, stars and pool are not in the key, so stages that differ only in those still count as
    // copies.
    const std::string key = JoinCodes(s.board) + "|" + JoinCodes(s.background) + "|" + MissionCode(s.mission) + ":" +
                            std::to_string(s.target);
    // emplace keeps the first entry, so later copies name the earliest one: if stages 4, 9 and 12
    // match, both 9 and 12 point to 4.
    auto [it, fresh] = first.emplace(key, s.number);
    if (!fresh) out[s.number].push_back("same board and mission as stage " + std::to_string(it->second));
  }
  return out;
}

int CountShapes(const std::vector<StageSource>& stages) {
  std::set<std::string> shapes;
  for (const StageSource& s : stages) {
    std::string shape = JoinCodes(s.background);
    // Reduces the pieces to hole or no hole, while the background goes in unchanged. Two stages
    // with the same holes but different warp codes are therefore two shapes.
    for (const std::string& c : s.board) shape += c == "XA" ? 'X' : '.';
    shapes.insert(shape);
  }
  return static_cast<int>(shapes.size());
}

}  // namespace stagebuild
