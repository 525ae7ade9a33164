#pragma once
// The board's questions, asked of the current board inside the current view
// window: the group at a cell, whether any group is left, the falls and
// shifts of a settle, the ingredients to take and the blocks above the view.
#include <optional>
#include <vector>

#include "blockpuzzle/board/BlockRules.h"
#include "platform/core/Component.h"

namespace blockpuzzle {

struct BlockBoardParts;

class BlockChecker : public engine::Component {
 public:
  BlockBoardParts* mParts = nullptr;

  bool IsBombBlock(int posX, int posY) const;
  // Empty when the cell starts no group.
  BlockList CheckPoint(int posX, int posY) const;
  bool Check2UpMatchBlock() const;
  std::optional<std::vector<Data_BlockPos>> CheckHammeringIceBlock(int posX, int posY) const;
  std::vector<Data_DownMove> CheckAllHowDoMoveDown() const;
  int CheckHowDoMoveDown(int posX, int posY) const;
  std::vector<Data_LeftMove> CheckAllHowDoMoveLeft() const;
  int CheckHowDoMoveLeft(int posX, int posY) const;
  BlockList CheckGetMaterial() const;
  // The blocks of the n rows above the view; clears the patches there.
  BlockList CheckOverBlock(int checkUp_posY) const;

  ViewWindow Window() const;
};

}  // namespace blockpuzzle
