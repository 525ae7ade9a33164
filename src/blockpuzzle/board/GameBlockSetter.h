#pragma once
// Turns the stage's lists into the board: the grid of cells, one pooled
// "Block" view per cell under the board's root, random cells resolved to
// colours found on the board; and single placements during play.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {
class GameObject;
}

namespace blockpuzzle {

struct BlockBoardParts;
class BlockGrid;

// Marks the board's root object.
class BlockCanvas : public engine::Component {};

class GameBlockSetter : public engine::Component {
 public:
  // The sprite collection of the block views.
  static constexpr const char* kSprites = "blocks";
  static constexpr const char* kPoolName = "Block";

  engine::GameObject* BlockCanvas = nullptr;
  BlockBoardParts* mParts = nullptr;
  std::vector<std::string> SplitMapImage;
  std::vector<std::string> SplitMapType;
  // The board read by this setter held a random cell; stays set.
  bool isRandomBlock = false;

  // Board size from the colour list, then fresh grids.
  void InitGameDatas();
  // Fills a grid's cells from the lists (top row first, 9 to a row) as the
  // board is built; true when a random cell was among them.
  static bool FillCells(BlockGrid& grid, const std::vector<std::string>& colors, const std::vector<std::string>& types);
  void MakeBlockTile();
  void PresentBlockTile();
  // Every view under the board's root back to the pool; the grids stay.
  void ResetBlocks();
  // A new block in one cell, with a view of its own; the view the cell had
  // goes back to the pool.
  void ModifyBlock(int posX, int posY, int blockColor, int blockType);
  // A sugar cube in the cell.
  void CreateDomino(int posX, int posY);
  void SetBlockPos(engine::GameObject* obj, int x, int y) const;
  void SetBlockPosPollution(engine::GameObject* obj, int x, int y) const;
  void MakeBlockTileFromData() {}
  // One rule of cell (i, j) at a time, as a new block sets them all.
  void SetBlock_IsTouch(int i, int j);
  void SetBlock_IsMove(int i, int j);
  void SetBlock_HitCount(int i, int j);

 protected:
  // Where a new view goes: to its cell.
  virtual void PlaceView(engine::GameObject* view, int x, int y) { SetBlockPos(view, x, y); }

 private:
  // Takes a view for the cell from the pool and shows the cell on it.
  void AttachView(int x, int y);
};

}  // namespace blockpuzzle
