/*
 * Turns the current stage's text record into the board's starting data. The record is found by its
 * stage number, its maps and drop table are split and checked in full, and only then are the
 * setter, goals, drop mode and move counter written, so a refused record changes none of them. The
 * results go to the services behind mParts and to static fields of GamePlayDatas, so the board
 * must be wired and joined before DistributeNetworkDatas runs.
 */
#include "blockpuzzle/NetworkDataChecker.h"

#include <utility>

#include "app/records/RecordValue.h"
#include "blockpuzzle/BlockBoard.h"
#include "blockpuzzle/BlockPercentChecker.h"
#include "blockpuzzle/BlockRules.h"
#include "blockpuzzle/DropModeManager.h"
#include "blockpuzzle/GameBlockSetter.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/base/Log.h"

namespace blockpuzzle {

// Empty pieces are kept: "1^^2" gives "1", "" and "2". Empty text gives one empty piece, not an
// empty list.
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

// The number is compared as text, so stage 7 matches "7" but not "07", and the first match wins.
// The pointer looks into the tree and is good only while its records stay in place.
const GAME* FindStageRecord(const ZESTREL& tree, int stageNum) {
  if (!tree.GAMEINFO) return nullptr;
  const std::string level = std::to_string(stageNum);
  for (const GAME& g : tree.GAMEINFO->GAMEs)
    if (g.game_level == level) return &g;
  return nullptr;
}

std::optional<BlockStageLists> ReadStageLists(const GAME& record, std::string& why) {
  BlockStageLists lists;
  lists.colors = SplitText(record.cube_map_image.value_or(""), '^');
  lists.types = SplitText(record.cube_map_type.value_or(""), '^');
  const std::size_t cells = lists.colors.size();
  // An empty map fails here too, because it splits into one empty cell. 85 cells leave a remainder
  // of 4 and are refused, 72 pass this test but make only 8 rows, and 90 make 10 rows and go on.
  if (cells % 9 != 0) {
    why = "its colour map has " + std::to_string(cells) + " cells, not whole rows of 9";
    return std::nullopt;
  }
  if (cells < 81) {
    why = "its colour map has " + std::to_string(cells / 9) + " rows, fewer than the view's 9";
    return std::nullopt;
  }
  // Only a short type map is refused; types beyond the last colour are passed on unparsed.
  if (lists.types.size() < cells) {
    why = "its type map has " + std::to_string(lists.types.size()) + " cells for " + std::to_string(cells) + " colours";
    return std::nullopt;
  }
  for (std::size_t i = 0; i < cells; ++i)
    if (!RecordValue::ParseNumber<int>(lists.colors[i]) || !RecordValue::ParseNumber<int>(lists.types[i])) {
      why = "cell " + std::to_string(i + 1) + " of its maps is not a whole number";
      return std::nullopt;
    }
  lists.isDrop = record.isDrop == "1";
  if (lists.isDrop) {
    const std::string images = record.cubeImage.value_or(""), weights = record.imagePer.value_or("");
    // SplitText would turn "" into one empty entry, which is no number and would refuse the
    // record. With this check, a drop stage without images gets an empty table.
    const std::vector<std::string> colors = images.empty() ? std::vector<std::string>{} : SplitText(images, ',');
    const std::vector<std::string> pers = weights.empty() ? std::vector<std::string>{} : SplitText(weights, ',');
    for (std::size_t i = 0; i < colors.size(); ++i) {
      const auto color = RecordValue::ParseNumber<int>(colors[i]);
      // Weights pair with colours by position: "1,2" with "30" fails at entry 2 for want of a
      // weight, while spare weights are ignored.
      const auto per = i < pers.size() ? RecordValue::ParseNumber<int>(pers[i]) : std::nullopt;
      if (!color || !per) {
        why = "entry " + std::to_string(i + 1) + " of its drop table is " +
              (i < pers.size() ? "not a whole number" : "without a weight");
        return std::nullopt;
      }
      lists.drops.push_back({static_cast<DefType::BlockColor>(*color), *per});
    }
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
  // Only the colours are shuffled, before the setter gets them; the types keep their cells.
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
  // Unlike the switches, the amounts are overwritten even when they are zero.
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
  // The flag and any new table are stored before the drop manager is told of the mode.
  mParts->drop->SetDropMode(GamePlayDatas::isDropMode);
}

void NetworkDataChecker::ApplyMoves(const GAME& record) {
  const int moves = ParseLenient<int>(record.moveCount);
  BlockMovesLink& counter = mParts->join.Moves();
  // A count of 0 means no limit, in line with ApplyGoals, which sets ClearMoveSwitch only for
  // other values.
  counter.SetUnlimited(moves == 0);
  counter.ResetMoves(moves);
}

}  // namespace blockpuzzle
