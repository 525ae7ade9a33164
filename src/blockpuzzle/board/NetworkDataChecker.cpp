/*
 * Finds the current stage's record, checks it and hands its contents to the setter, the goals, the
 * percent checker, the drop manager and the move counter. ReadStageLists works from the raw maps
 * up to the goals, later checks relying on what earlier ones established; the board, drop and goal
 * checks answer with a reason, empty on success. DistributeNetworkDatas writes nothing until the
 * whole record has passed, so a refused stage leaves the previous settings as they were. The
 * setter receives only lists here; its own InitGameDatas and MakeBlockTile build the grid from
 * them.
 */
#include "blockpuzzle/board/NetworkDataChecker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/records/RecordValue.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/records/BlockStageLimits.h"
#include "blockpuzzle/board/DropModeManager.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

namespace blockpuzzle {

// Keeps empty pieces: "a^^b" split at '^' gives three, the middle one empty, and an empty text
// gives one empty piece rather than none.
std::vector<std::string> SplitText(const std::string& text, char separator) {
  std::vector<std::string> out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    out.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 1;
  }
}

// Levels are compared as text, so "07" does not match stage 7, and the first of several equal
// levels wins. The result points into the tree and lasts no longer than its GAMEs.
const GAME* FindStageRecord(const ZESTREL& tree, int stageNum) {
  if (!tree.GAMEINFO) return nullptr;
  const std::string level = std::to_string(stageNum);
  for (const GAME& g : tree.GAMEINFO->GAMEs)
    if (g.game_level == level) return &g;
  return nullptr;
}

namespace {

namespace L = BlockStageLimits;
using C = DefType::BlockColor;

std::string Text(const RecordText& t) { return t.value_or(""); }

// A field that is absent reads 0; one that is present must be a number.
template <class N>
std::optional<N> Field(const RecordText& t) {
  if (!t) return N{0};
  return RecordValue::ParseNumber<N>(*t);
}

// A whole-number field within [lo, hi]: empty, or the reason it is not.
std::string WholeIn(const RecordText& t, const char* what, int lo, int hi) {
  const auto n = Field<int>(t);
  if (!n) return std::string(what) + " \"" + Text(t) + "\" is not a whole number";
  if (*n < lo || *n > hi)
    return std::string(what) + " " + std::to_string(*n) + " is outside " + std::to_string(lo) + " to " +
           std::to_string(hi);
  return {};
}

// A score-like field: a finite number within [0, kMaxScore].
std::string ScoreIn(const RecordText& t, const char* what, double& out) {
  const auto n = Field<double>(t);
  // The finite test comes before the range, because NaN compares false with both bounds and would
  // pass it.
  if (!n || !std::isfinite(*n)) return std::string(what) + " \"" + Text(t) + "\" is not a number";
  if (*n < 0 || *n > L::kMaxScore)
    return std::string(what) + " " + Text(t) + " is outside 0 to " + engine::FormatNumber(L::kMaxScore);
  out = *n;
  return {};
}

int CountColor(const BlockGrid& grid, C color) {
  int n = 0;
  for (int x = 0; x < grid.Width(); ++x)
    for (int y = 0; y < grid.Height(); ++y) n += grid.At(x, y)->BlockColor == color;
  return n;
}

// The type, not the colour, tells a cover: a Pollution colour with type Basic is a bare cube.
bool Covered(const Data_Block& c) { return c.BlockType == BlockType::Ripped || c.BlockType == BlockType::Pollution; }

// The first view (the board's top nine rows, where a stage starts) offers a
// tap: a group, or a random cell beside one that may take its colour.
bool FirstViewOffersGroup(const BlockGrid& grid) {
  const int top = grid.Height() - 1;
  // CheckBoard has made sure of at least nine rows, so top - 8 is not negative; a 12-row board
  // gives rows 3 to 11.
  const ViewWindow view{0, top - 8, 8, top};
  if (BlockRules::Check2UpMatchBlock(grid, view)) return true;
  const auto random = [](const Data_Block& c) { return c.BlockColor == C::ZR_Random && !Covered(c); };
  const auto takes = [&](const Data_Block& c) { return random(c) || (IsBasic(c.BlockColor) && !Covered(c)); };
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
      const Data_Block& c = *grid.At(x, y);
      // Looking right and up is enough, as each pair of neighbours is met once from its left or
      // lower cell. At the last column the right neighbour lies off the board and reads null.
      for (const Data_Block* n : {grid.At(x + 1, y), y < top ? grid.At(x, y + 1) : nullptr})
        if (n && ((random(c) && takes(*n)) || (random(*n) && takes(c)))) return true;
    }
  return false;
}

std::string CheckBoard(BlockStageLists& lists) {
  const std::size_t cells = lists.colors.size();
  // Whole rows are checked before the row count, so the divisions by 9 below are exact: 80 cells
  // fail here, 72 fail as 8 rows.
  if (cells % 9 != 0) return "its colour map has " + std::to_string(cells) + " cells, not whole rows of 9";
  if (cells < 81) return "its colour map has " + std::to_string(cells / 9) + " rows, fewer than the view's 9";
  if (cells / 9 > static_cast<std::size_t>(L::kMaxRows))
    return "its colour map has " + std::to_string(cells / 9) + " rows, more than " + std::to_string(L::kMaxRows);
  if (lists.types.size() < cells)
    return "its type map has " + std::to_string(lists.types.size()) + " cells for " + std::to_string(cells) +
           " colours";
  for (std::size_t i = 0; i < cells; ++i) {
    // FillCells reads text it cannot parse as -1, an empty cell, so bad entries have to be caught
    // here.
    const auto color = RecordValue::ParseNumber<int>(lists.colors[i]);
    const auto type = RecordValue::ParseNumber<int>(lists.types[i]);
    // Counted from 1 in list order, top row first, so cell 10 is the leftmost of the second row
    // from the top.
    const std::string cell = "cell " + std::to_string(i + 1) + " of its maps";
    if (!color || !type) return cell + " is not a whole number";
    if (!L::IsKnownColor(*color)) return cell + " has the unknown colour " + std::to_string(*color);
    if (!L::IsKnownType(*type)) return cell + " has the unknown type " + std::to_string(*type);
    // IsEmpty goes by the colour alone, so such a cell would count as empty while its type still
    // named a cover.
    if (*color == static_cast<int>(C::NoBlock) &&
        (*type == static_cast<int>(BlockType::Ripped) || *type == static_cast<int>(BlockType::Pollution)))
      return cell + " is an empty cell with a cover";
  }
  return {};
}

std::string CheckDrops(const GAME& record, BlockStageLists& lists) {
  lists.isDrop = record.isDrop == "1";
  if (!lists.isDrop) return {};
  const std::string images = Text(record.cubeImage), weights = Text(record.imagePer);
  // SplitText would turn an empty text into one empty entry, so an empty field is made an empty
  // list here.
  const std::vector<std::string> colors = images.empty() ? std::vector<std::string>{} : SplitText(images, ',');
  const std::vector<std::string> pers = weights.empty() ? std::vector<std::string>{} : SplitText(weights, ',');
  int sum = 0;
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const std::string entry = "entry " + std::to_string(i + 1) + " of its drop table";
    const auto color = RecordValue::ParseNumber<int>(colors[i]);
    const auto per = i < pers.size() ? RecordValue::ParseNumber<int>(pers[i]) : std::nullopt;
    if (!color || !per) return entry + " is " + (i < pers.size() ? "not a whole number" : "without a weight");
    if (!L::IsDropColor(*color)) return entry + " drops the colour " + std::to_string(*color) + ", no block";
    if (*per < 0 || *per > L::kMaxDropPer)
      return entry + " weighs " + std::to_string(*per) + ", outside 0 to " + std::to_string(L::kMaxDropPer);
    sum += *per;
    lists.drops.push_back({static_cast<C>(*color), *per});
  }
  // A table may fall short: draws above its sum match no row in DrawDropColor and leave the cell
  // empty.
  if (sum > L::kMaxDropPer)
    return "its drop weights add up to " + std::to_string(sum) + ", above " + std::to_string(L::kMaxDropPer);
  return {};
}

// A row of weight 0 does not count, since it adds nothing to the running sum and so cannot be the
// first to reach a draw.
bool Drops(const BlockStageLists& lists, C color) {
  return lists.isDrop && std::any_of(lists.drops.begin(), lists.drops.end(),
                                     [color](const Data_DropBlock& d) { return d.BlockColor == color && d.DropPer > 0; });
}

std::string CheckGoals(const GAME& record, const BlockStageLists& lists, const BlockGrid& grid) {
  double score = 0;
  std::string why;
  if (!(why = WholeIn(record.moveCount, "its move count", 0, L::kMaxMoves)).empty()) return why;
  if (!(why = ScoreIn(record.clearScore, "its score goal", score)).empty()) return why;
  if (!(why = WholeIn(record.removeCubePer, "its share goal", 0, 100)).empty()) return why;
  if (!(why = WholeIn(record.collectMaterial, "its ingredient goal", 0, L::kMaxGoalCount)).empty()) return why;
  if (!(why = WholeIn(record.pollutionRemoveGoal, "its sugar-cube goal", 0, L::kMaxGoalCount)).empty()) return why;
  // WholeIn has already refused these two fields if they do not parse, so the dereferences must
  // stay below its calls.
  const int ingredients = *Field<int>(record.collectMaterial), sugar = *Field<int>(record.pollutionRemoveGoal);
  // The count covers the whole board, not just the first view. With 3 ingredients placed, a goal
  // of 5 passes only when the drop table can supply more.
  if (const int on = CountColor(grid, C::ZR_Material); ingredients > on && !Drops(lists, C::ZR_Material))
    return "its ingredient goal " + std::to_string(ingredients) + " is above the " + std::to_string(on) +
           " ingredients on its board";
  if (const int on = CountColor(grid, C::Pollution); sugar > on && !Drops(lists, C::Pollution))
    return "its sugar-cube goal " + std::to_string(sugar) + " is above the " + std::to_string(on) +
           " sugar cubes on its board";
  double stars[3] = {};
  const RecordText* points[3] = {&record.star_point_1, &record.star_point_2, &record.star_point_3};
  const RecordText* rewards[3] = {&record.star_reward_1, &record.star_reward_2, &record.star_reward_3};
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k + 1);
    if (!(why = ScoreIn(*points[k], ("its star point " + n).c_str(), stars[k])).empty()) return why;
    if (!(why = WholeIn(*rewards[k], ("its star reward " + n).c_str(), 0, L::kMaxReward)).empty()) return why;
  }
  // Equal points are allowed: 0, 0, 1 passes, while 0, 0, 0 and 100, 50, 200 are refused.
  if (!(stars[0] <= stars[1] && stars[1] <= stars[2] && stars[2] > 0))
    return "its star points " + Text(record.star_point_1) + ", " + Text(record.star_point_2) + ", " +
           Text(record.star_point_3) + " do not rise to a third above 0";
  return {};
}

}  // namespace

std::optional<BlockStageLists> ReadStageLists(const GAME& record, std::string& why) {
  BlockStageLists lists;
  lists.colors = SplitText(record.cube_map_image.value_or(""), '^');
  lists.types = SplitText(record.cube_map_type.value_or(""), '^');
  if (!(why = CheckBoard(lists)).empty() || !(why = CheckDrops(record, lists)).empty()) return std::nullopt;
  // A scratch grid, so the goals and the first view can be checked without touching the board in
  // GamePlayDatas.
  BlockGrid grid(9, lists.Height());
  GameBlockSetter::FillCells(grid, lists.colors, lists.types);
  if (!(why = CheckGoals(record, lists, grid)).empty()) return std::nullopt;
  if (!FirstViewOffersGroup(grid)) {
    why = "its first view has no group to tap";
    return std::nullopt;
  }
  return lists;
}

bool NetworkDataChecker::DistributeNetworkDatas() {
  const int stage = GamePlayDatas::GameStageNum;
  if (!GamePlayDatas::GAMEINFOs) {
    spdlog::error("block stage {}: no block game data to read it from", stage);
    return false;
  }
  const GAME* record = FindStageRecord(*GamePlayDatas::GAMEINFOs, stage);
  if (!record) {
    spdlog::error("block stage {}: not in the block game data", stage);
    return false;
  }
  std::string why;
  std::optional<BlockStageLists> lists = ReadStageLists(*record, why);
  if (!lists) {
    spdlog::error("block stage {}: refused, {}", stage, why);
    return false;
  }
  // Different colours get different new names, so touching cells written alike still match after
  // the check above.
  BlockRules::ShuffleBasicColors(lists->colors);
  GameBlockSetter& setter = *mParts->setter;
  setter.SplitMapImage = lists->colors;
  setter.SplitMapType = lists->types;
  ApplyGoals(*record);
  ApplyDropMode(*lists);
  ApplyMoves(*record);
  return true;
}

void NetworkDataChecker::ApplyGoals(const GAME& record) {
  BlockClearGoals& goals = mParts->join.Goals().Goals();
  // Fields that are present were parsed and range-checked by ReadStageLists; a goal that comes out
  // 0 sets no switch.
  const double clearScore = ParseLenient<double>(record.clearScore);
  const int material = ParseLenient<int>(record.collectMaterial);
  const int removePer = ParseLenient<int>(record.removeCubePer);
  const int moves = ParseLenient<int>(record.moveCount);
  const int sugar = ParseLenient<int>(record.pollutionRemoveGoal);
  // Switches are only ever set here; a replay keeps them.
  if (clearScore != 0) goals.ClearScoreSwitch = true;
  if (material != 0) goals.ClearMaterialSwitch = true;
  if (removePer != 0) goals.ClearDestroySwitch = true;
  if (moves != 0) goals.ClearMoveSwitch = true;
  if (sugar != 0) goals.ClearSugarSwitch = true;
  goals.ClearScore = clearScore;
  goals.CollectMaterial = material;
  goals.CollectSugar = sugar;
  goals.star_point_1 = ParseLenient<double>(record.star_point_1);
  goals.star_point_2 = ParseLenient<double>(record.star_point_2);
  goals.star_point_3 = ParseLenient<double>(record.star_point_3);
  mParts->percent->RemoveCubePer = removePer;
}

void NetworkDataChecker::ApplyDropMode(const BlockStageLists& lists) {
  GamePlayDatas::isDropMode = lists.isDrop;
  // Off, the previous table stays.
  if (lists.isDrop) GamePlayDatas::DropBlockList = lists.drops;
  // While this is off CheckNoBlockArea returns no cells, so the refill has nothing to draw for.
  mParts->drop->SetDropMode(GamePlayDatas::isDropMode);
}

void NetworkDataChecker::ApplyMoves(const GAME& record) {
  const int moves = ParseLenient<int>(record.moveCount);
  BlockMovesLink& counter = mParts->join.Moves();
  // A move count of 0 means no limit; 20 means a counted 20.
  counter.SetUnlimited(moves == 0);
  counter.ResetMoves(moves);
}

}  // namespace blockpuzzle
