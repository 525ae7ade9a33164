/*
 * Creates, swaps and drops the grids and the other static state of a block stage.
 */
#include "blockpuzzle/GamePlayDatas.h"

#include <algorithm>

namespace blockpuzzle {

// Negative sizes become 0 and give an empty grid. cells_ is sized from width_ and height_, so it
// must stay declared after them.
BlockGrid::BlockGrid(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      cells_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {
  for (auto& c : cells_) c = std::make_shared<Data_Block>();
}

void BlockGrid::Swap(int x1, int y1, int x2, int y2) {
  if (!OnBoard(x1, y1) || !OnBoard(x2, y2)) return;
  // Swaps the pointers, not the contents: a Data_Block pointer taken earlier still names the same
  // record, now in the other cell.
  std::swap(cells_[Index(x1, y1)], cells_[Index(x2, y2)]);
}

void GamePlayDatas::Init(int tileWidht, int tileHeight) {
  BlockTile = std::make_shared<BlockGrid>(tileWidht, tileHeight);
  BlockTileForMoving = std::make_shared<BlockGrid>(tileWidht, tileHeight);
  BlockTile_Pollution = std::make_shared<BlockGrid>(tileWidht, tileHeight);
}

void GamePlayDatas::ReleaseDatas() {
  BlockTile.reset();
  BlockTile_Pollution.reset();
}

void GamePlayDatas::Reset() {
  BlockTile.reset();
  BlockTileForMoving.reset();
  BlockTile_Pollution.reset();
  GAMEINFOs.reset();
  GameStageNum = -1;
  isDropMode = false;
  DropBlockList.clear();
  Session_Key.clear();
  TouchType = DefType::ZR_TouchType::Normal;
  MyFBID.clear();
  LastPlayChapter = -1;
}

}  // namespace blockpuzzle
