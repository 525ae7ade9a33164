#pragma once
// Finds the current stage's record in the block data tree and applies it:
// the board lists (basic colours renamed at random), the goal switches and
// values, the drop table and the move budget.
#include <optional>
#include <string>
#include <vector>

#include "blockpuzzle/records/BlockRecords.h"
#include "blockpuzzle/board/Data_Block.h"
#include "platform/core/Component.h"

namespace blockpuzzle {

struct BlockBoardParts;

// A stage record's lists as the board is built from them.
struct BlockStageLists {
  std::vector<std::string> colors;  // cube_map_image split at "^"
  std::vector<std::string> types;   // cube_map_type split at "^"
  bool isDrop = false;              // isDrop is exactly "1"
  std::vector<Data_DropBlock> drops;

  int Height() const { return static_cast<int>(colors.size() / 9); }
};

// The lists of a record, or nullopt with the reason when the stage cannot
// be played safely to its end (the limits are BlockStageLimits): maps that
// are not whole rows of 9, fewer rows than the view or too many, a short
// type map, cells that are no number, of an unknown colour or type or an
// empty cell with a cover; a move count, goal, star point or reward that is
// no number or out of range, goals above what the board can give, star
// points that do not rise; a drop table with a bad entry (a bad entry
// refuses the whole table: a table cut short would change the stage's
// colours unseen) or weights above 100 %; a first view with nothing to tap.
std::optional<BlockStageLists> ReadStageLists(const GAME& record, std::string& why);

// Splits at every separator; an empty text gives one empty entry.
std::vector<std::string> SplitText(const std::string& text, char separator);

// The first record whose game_level is the stage number written out.
const GAME* FindStageRecord(const ZESTREL& tree, int stageNum);

class NetworkDataChecker : public engine::Component {
 public:
  BlockBoardParts* mParts = nullptr;

  // Applies the record of GamePlayDatas::GameStageNum. False, with one log
  // line naming the stage and nothing applied, when there is no tree, no
  // such record, or the record is refused.
  bool DistributeNetworkDatas();

 private:
  void ApplyGoals(const GAME& record);
  void ApplyDropMode(const BlockStageLists& lists);
  void ApplyMoves(const GAME& record);
};

}  // namespace blockpuzzle
