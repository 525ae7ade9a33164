#pragma once
// Takes blocks off the board: a tapped group as one scored action, a bomb's
// blast, an ice block whose hits ran out and the blocks left above the view.
// On the way it hits the covers beside each destroyed block, turns blocks
// under a pollution patch into sugar cubes and counts the sugar cubes.
#include <vector>

#include "blockpuzzle/board/BlockRules.h"
#include "platform/core/Component.h"

namespace blockpuzzle {

struct BlockBoardParts;

class BlockDestroyer : public engine::Component {
 public:
  BlockBoardParts* mParts = nullptr;

  // One scored action; covers beside each block take a hit.
  void DestroyBlocks(const BlockList& matchBlocks);
  // The same without score calls and without hitting the covers beside.
  void DestroyBlocksForBomb(const BlockList& matchBlocks);
  // Empties one cell; an empty cell is left as it is.
  void DestroyImmediateBlock(Data_Block& data);
  void DestroyOverBlocks(const BlockList& blocks);
  void CheckForRipped(const Data_Block& data);
  void CheckForSugar(const Data_Block& data);
  // The cell lies under a patch, and has become a sugar cube.
  bool CheckPollution(Data_Block& data);
  void DestroyPollution(const Data_Block& data);
  void SubtractHitForIceBlock(const std::vector<Data_BlockPos>& blocks);
  void ResetBlock(Data_Block& data);

 private:
  // Hits the covers of one type on the four sides of a cell.
  void HitCovers(const Data_Block& data, DefType::BlockType cover);
  // A cover of the cell itself takes a hit; false when it has none.
  bool HitOwnCover(Data_Block& data);
};

}  // namespace blockpuzzle
