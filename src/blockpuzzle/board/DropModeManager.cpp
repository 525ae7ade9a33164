/*
 * Lists the blank cells at the top of the view while drop mode is on and fills each by a weighted
 * draw through the setter.
 */
#include "blockpuzzle/board/DropModeManager.h"

#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/board/GameViewer.h"
#include "platform/base/Random.h"

namespace blockpuzzle {

std::vector<Data_Blank> DropModeManager::CheckNoBlockArea() const {
  if (!isDropMode || !GamePlayDatas::BlockTile) return {};
  return BlockRules::CheckNoBlockArea(*GamePlayDatas::BlockTile, mParts->viewer->Window());
}

void DropModeManager::InsertRandomBlockFromDatas(const std::vector<Data_Blank>& blankList) {
  for (const Data_Blank& b : blankList) InsertBlockRandom(b.PosX, b.PosY);
}

void DropModeManager::InsertBlockRandom(int posX, int posY) {
  // With weights 30 and 50, a draw of 30 takes the first row, 31 the second, and 81 or more places
  // nothing.
  const int r = engine::Random::Range(1, 101);
  if (auto color = BlockRules::DrawDropColor(GamePlayDatas::DropBlockList, r))
    mParts->setter->ModifyBlock(posX, posY, static_cast<int>(*color), static_cast<int>(DefType::BlockType::Basic));
}

}  // namespace blockpuzzle
