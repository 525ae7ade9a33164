/*
 * Compares a decoded board and the records with what a stage's lesson relies on, and returns one
 * sentence for each mismatch. CheckLesson picks the check by stage number: fixed drawing paths go
 * through OneColourLine, booster lessons look up an item's unlock level, and other numbers are
 * matched against the kSubjects table. The helpers keep no state; OneColourLine appends to the
 * caller's list, while the others return a value that CheckLesson turns into text. The taught
 * cells are written out here, so a stage's board and its path have to change together.
 */
#include "LessonCheck.h"

#include <algorithm>
#include <set>
#include <utility>

#include "board/WX_DefType.h"

namespace stagebuild {

namespace {
using T = WX_DefType::JUBBET_TYPE;
using Cells = std::vector<std::pair<int, int>>;

std::string Cell(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

// The cells must be plain pieces of one fixed colour, drawn as one line.
void OneColourLine(const StageSource& s, const BoardView& b, const Cells& cells, const std::string& what,
                   std::vector<std::string>& out) {
  std::set<int> colours;
  for (const auto& [x, y] : cells) {
    const int i = CellIndex(x, y);
    // The view is filled before random pieces get their draw, so RANDOM (0) still shows here and
    // is refused. Colours 1 to 7 pass; NONE (100) does not.
    if (b.type[i] != static_cast<int>(T::NORMAL) || b.colour[i] == Colour::RANDOM || b.colour[i] > Colour::BLACK) {
      out.push_back(what + ": cell " + Cell(x, y) + " must hold a piece of a fixed colour, has code '" + s.board[i] +
                    "'");
      // The first unfit cell ends the check, so colours and neighbours are compared only on a path
      // made wholly of plain pieces.
      return;
    }
    colours.insert(b.colour[i]);
  }
  if (colours.size() > 1) out.push_back(what + ": the taught cells are not all of one colour");
  // Only consecutive cells are compared, so the list must be in drawing order. From (1,4) to (2,3)
  // is dx 1, dy -1 and passes; (2,4) straight to (4,4) is dx 2 and is reported.
  for (std::size_t k = 1; k < cells.size(); ++k) {
    const int dx = cells[k].first - cells[k - 1].first, dy = cells[k].second - cells[k - 1].second;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1)
      out.push_back(what + ": " + Cell(cells[k - 1].first, cells[k - 1].second) + " and " +
                    Cell(cells[k].first, cells[k].second) + " are not neighbours");
  }
}

// Takes the first record that has both the name and a value. A missing group, name or value gives
// an empty string, so callers must test for that before reading a number.
std::string Option(const WOBBLIX& r, const char* name) {
  if (r.GAMEOPTION && r.GAMEOPTION->OPTIONs)
    for (const auto& o : *r.GAMEOPTION->OPTIONs)
      if (o.option && *o.option == name && o.value) return *o.value;
  return {};
}

// Returns -1 when no item with this id has an unlock level.
int ItemUnlock(const WOBBLIX& r, const char* iid) {
  if (r.ITEMINFO && r.ITEMINFO->ITEMs)
    for (const auto& it : *r.ITEMINFO->ITEMs)
      if (it.iid && *it.iid == iid && it.unlock_level) return std::atoi(it.unlock_level->c_str());
  return -1;
}

bool Holds(const BoardView& b, std::initializer_list<T> types) {
  for (int t : b.type)
    for (T want : types)
      if (t == static_cast<int>(want)) return true;
  return false;
}

// An entrance is enough here; whether it has a matching exit is left to CheckBoard.
bool HasWarp(const BoardView& b) {
  return std::any_of(b.under.begin(), b.under.end(), [](int u) { return u == Under::WARP_IN; });
}

// What a one-step lesson explains, when it is a piece kind on the board.
struct Subject {
  int stage;
  const char* what;
  // A plain function pointer, so the lambdas in the table cannot capture anything.
  bool (*fits)(const StageSource&, const BoardView&);
};
const Subject kSubjects[] = {
    {11, "candies", [](const StageSource& s, const BoardView& b) {
       // Both halves are needed: the mission must ask for candies, and the board must hold a
       // candy, a shielded one or a dish.
       return s.mission == Mission::Candies && Holds(b, {T::TARGET, T::TARGET_SHIELD_1, T::TARGET_SHIELD_2,
                                                         T::TARGET_SHIELD_3, T::CANDYDISH});
     }},
    {20, "chocolate", [](const StageSource& s, const BoardView&) { return s.mission == Mission::Chocolate; }},
    {24, "ice creams", [](const StageSource& s, const BoardView& b) {
       return s.mission == Mission::IceCream && Holds(b, {T::BRING});
     }},
    {31, "warps", [](const StageSource&, const BoardView& b) { return HasWarp(b); }},
    {41, "frozen pieces", [](const StageSource&, const BoardView& b) { return Holds(b, {T::ICE}); }},
    {51, "chameleons", [](const StageSource&, const BoardView& b) { return Holds(b, {T::CHAMELEON}); }},
    {61, "bacteria", [](const StageSource&, const BoardView& b) { return Holds(b, {T::BACTERIA, T::BACTERIADISH}); }},
    {71, "time pieces", [](const StageSource&, const BoardView& b) { return Holds(b, {T::TIME_NORMAL}); }},
    {81, "cannons", [](const StageSource&, const BoardView& b) { return Holds(b, {T::CANNON_2, T::CANNON_3}); }},
    {91, "butterflies", [](const StageSource&, const BoardView& b) { return Holds(b, {T::BUTTERFLY}); }},
};
}  // namespace

std::vector<std::string> CheckLesson(const StageSource& s, const BoardView& b, const WOBBLIX& records) {
  std::vector<std::string> out;
  switch (s.number) {
    case 1:
      // A line of three in row 4, then the bent line of seven around it.
      OneColourLine(s, b, {{2, 4}, {3, 4}, {4, 4}}, "lesson step 1", out);
      OneColourLine(s, b, {{1, 5}, {1, 4}, {2, 3}, {3, 3}, {4, 3}, {5, 4}, {5, 5}}, "lesson step 2", out);
      break;
    case 2: {
      OneColourLine(s, b, {{4, 4}, {3, 4}, {2, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 2}}, "the path lesson", out);
      // The seven-piece line's magic ball lands on (1,4).
      const int i = CellIndex(1, 4);
      // Unlike the taught cells, this one may be RANDOM (0); BLACK (7) and NONE (100) are refused.
      if (b.type[i] != static_cast<int>(T::NORMAL) || b.colour[i] >= Colour::BLACK)
        out.push_back("the magic ball of the lesson lands on (1,4), which must hold a plain coloured piece");
      const std::string magic = Option(records, "MAGIC_JUBBET_LEVEL");
      // The empty test comes first because atoi turns an empty string into 0, which would pass as
      // a low enough level.
      if (magic.empty() || std::atoi(magic.c_str()) > 2)
        out.push_back("the lesson's line of seven earns no magic ball: MAGIC_JUBBET_LEVEL is '" + magic +
                      "', must be 2 or less");
      break;
    }
    case 9:
    case 15:
    case 18: {
      const char* iid = s.number == 9 ? "5" : s.number == 15 ? "6" : "7";
      const int unlock = ItemUnlock(records, iid);
      // Unlocking on the lesson's own stage is early enough: for stage 9, level 9 passes and 10 is
      // reported. A missing item shows as level -1 in the message.
      if (unlock < 0 || unlock > s.number)
        out.push_back("the booster lesson presses item " + std::string(iid) + ", which unlocks at level " +
                      std::to_string(unlock));
      break;
    }
    default:
      // A stage without a row in the table matches nothing and so returns no problems.
      for (const Subject& sub : kSubjects)
        if (sub.stage == s.number && !sub.fits(s, b)) out.push_back(std::string("the lesson explains ") + sub.what +
                                                                     ", the stage has none");
      break;
  }
  return out;
}

}  // namespace stagebuild
