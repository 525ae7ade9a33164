#pragma once
// On drop stages, refills the empty cells at the top of each view column
// with blocks drawn from the stage's drop table.
#include <vector>

#include "blockpuzzle/board/Data_Block.h"
#include "platform/core/Component.h"

namespace blockpuzzle {

struct BlockBoardParts;

class DropModeManager : public engine::Component {
 public:
  BlockBoardParts* mParts = nullptr;
  bool isDropMode = false;

  void SetDropMode(bool dropMode) { isDropMode = dropMode; }
  // Empty when the stage does not refill or nothing is to refill.
  std::vector<Data_Blank> CheckNoBlockArea() const;
  void InsertRandomBlockFromDatas(const std::vector<Data_Blank>& blankList);
  // Draws 1 to 100 and places the table's block; the cell stays empty when
  // the weights fall short of the draw.
  void InsertBlockRandom(int posX, int posY);
};

}  // namespace blockpuzzle
