#pragma once
// The counts the destroy goal is measured against: blocks on the board at
// the start, destroyed by actions, and lost above the view.
#include "platform/core/Component.h"

namespace blockpuzzle {

struct BlockBoardParts;

class BlockPercentChecker : public engine::Component {
 public:
  BlockBoardParts* mParts = nullptr;
  // The destroy goal in percent, set by the stage reader.
  int RemoveCubePer = 0;
  int startBlocksCount = 0;
  int destroyBlockCount = 0;
  int missBlockCount = 0;

  // Once per stage start and replay, after the board is built.
  void SetStartBlockCount();
  void AddDestroyBlockCount(int count);
  void AddMissBlockCount(int count) { missBlockCount += count; }
  // Shares of the start count; 0 on a board that started with no block.
  float CalcDestroyPercent() const;
  float CalcMissPercent() const;
  // The goal panel's gauge, when the panel shows the destroy goal.
  void SetTextUI();
};

}  // namespace blockpuzzle
