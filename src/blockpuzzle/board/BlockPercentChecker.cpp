/*
 * Keeps the tallies behind the destroy goal and turns them into shares of the starting count,
 * which SetStartBlockCount must take first. Destroyed blocks update the goal panel at once, missed
 * ones do not.
 */
#include "blockpuzzle/board/BlockPercentChecker.h"

#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockRules.h"

namespace blockpuzzle {

void BlockPercentChecker::SetStartBlockCount() {
  startBlocksCount = destroyBlockCount = missBlockCount = 0;
  if (GamePlayDatas::BlockTile) startBlocksCount = BlockRules::CountStartBlocks(*GamePlayDatas::BlockTile);
}

void BlockPercentChecker::AddDestroyBlockCount(int count) {
  destroyBlockCount += count;
  SetTextUI();
}

float BlockPercentChecker::CalcDestroyPercent() const {
  return startBlocksCount > 0 ? float(destroyBlockCount) / float(startBlocksCount) : 0.0f;
}

float BlockPercentChecker::CalcMissPercent() const {
  return startBlocksCount > 0 ? float(missBlockCount) / float(startBlocksCount) : 0.0f;
}

void BlockPercentChecker::SetTextUI() {
  BlockGoalPanelLink& panel = mParts->join.Panel();
  if (!panel.ShowsRemoveCube()) return;
  // The cast drops the fraction: 1 of 3 blocks shows as 33.
  panel.SetGuage(static_cast<int>(CalcDestroyPercent() * 100.0f));
}

}  // namespace blockpuzzle
