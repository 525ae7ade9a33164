#pragma once
// The block stage's shared state: the board grid and its two companions, the
// block data tree, the stage number, the drop table and the touch mode. All
// static; lives for one stage, nothing of it is saved.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "blockpuzzle/records/BlockRecords.h"
#include "blockpuzzle/board/Data_Block.h"

namespace blockpuzzle {

// A board-sized grid of cell records, indexed [x, y] with y = 0 the bottom
// row. Records travel with their blocks, so a grid holds them by reference;
// the x-y move builds a second grid over the same records.
class BlockGrid {
 public:
  BlockGrid(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool OnBoard(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Null outside the board: every rule treats such a cell as absent.
  Data_Block* At(int x, int y) const { return OnBoard(x, y) ? cells_[Index(x, y)].get() : nullptr; }
  std::shared_ptr<Data_Block>& Slot(int x, int y) { return cells_[Index(x, y)]; }
  // Exchanges the records of two cells on the board.
  void Swap(int x1, int y1, int x2, int y2);

 private:
  int Index(int x, int y) const { return x * height_ + y; }
  int width_, height_;
  std::vector<std::shared_ptr<Data_Block>> cells_;
};

class GamePlayDatas {
 public:
  static inline std::shared_ptr<BlockGrid> BlockTile;
  static inline std::shared_ptr<BlockGrid> BlockTileForMoving;
  static inline std::shared_ptr<BlockGrid> BlockTile_Pollution;

  static constexpr int BLOCK_SIZE_X = 65;
  static constexpr int BLOCK_SIZE_Y = 56;

  static inline std::optional<ZESTREL> GAMEINFOs;
  static inline int GameStageNum = -1;
  static inline bool isDropMode = false;
  static inline std::vector<Data_DropBlock> DropBlockList;
  static inline std::string Session_Key;
  static inline DefType::ZR_TouchType TouchType = DefType::ZR_TouchType::Normal;
  static inline std::string MyFBID;
  static inline int LastPlayChapter = -1;

  // Three grids of the size, every cell a new record.
  static void Init(int tileWidht, int tileHeight);
  // Drops the board and the pollution layer; the work grid stays.
  static void ReleaseDatas();

  // The board cell, or null when there is no board or (x, y) is off it.
  static Data_Block* Cell(int x, int y) { return BlockTile ? BlockTile->At(x, y) : nullptr; }

  // The view's place of a cell under the board's root: the depth falls by
  // 0.01 per column and 0.001 per row, so later columns and higher rows
  // draw over earlier ones.
  static engine::Vec3 CellPosition(int x, int y) {
    return {float(x * BLOCK_SIZE_X), float(y * BLOCK_SIZE_Y), -float(y + 10 * x) / 1000.0f};
  }

  // Every member back to its value at start, for tests.
  static void Reset();
};

}  // namespace blockpuzzle
