#pragma once
// The board rules as functions of the grid and the view window: the group
// search, the fall and left-shift planning, the cells the settle and the
// refill look at, the drop draw and the colour renaming. No engine here; the
// board components call these and sequence the results in time. Every read
// goes through BlockGrid::At, so no rule reads outside the board.
#include <optional>
#include <string>
#include <vector>

#include "blockpuzzle/board/Data_Block.h"
#include "blockpuzzle/GamePlayDatas.h"

namespace blockpuzzle {

// The nine-by-nine window over the board: first and last column, bottom and
// top row, all inclusive.
struct ViewWindow {
  int StartPosX = 0, StartPosY = 0, EndPosX = 8, EndPosY = 8;

  bool Contains(int x, int y) const { return x >= StartPosX && x <= EndPosX && y >= StartPosY && y <= EndPosY; }
  bool operator==(const ViewWindow&) const = default;
};

using BlockList = std::vector<Data_Block*>;

namespace BlockRules {

// The group of touching same-coloured blocks at (x, y) inside the view, in
// the order the depth-first search found them (up, down, left, right from
// each cell); empty when the cell starts no group of two or more.
BlockList CheckPoint(const BlockGrid& grid, const ViewWindow& view, int x, int y);
// Some cell of the view starts a group.
bool Check2UpMatchBlock(const BlockGrid& grid, const ViewWindow& view);

// Rows the block at (x, y) falls: the empty cells below it down to the
// nearest fixed block or the view's bottom row.
int CheckHowDoMoveDown(const BlockGrid& grid, const ViewWindow& view, int x, int y);
// Every fall of the view, column by column, each bottom up.
std::vector<Data_DownMove> CheckAllHowDoMoveDown(const BlockGrid& grid, const ViewWindow& view);

// Columns the block at (x, y) shifts left. Reads the LeftMoveCount of the
// cells planned before it in the same pass.
int CheckHowDoMoveLeft(const BlockGrid& grid, const ViewWindow& view, int x, int y);
// Plans every shift of the view (writing each cell's LeftMoveCount), column
// by column, each bottom up.
std::vector<Data_LeftMove> CheckAllHowDoMoveLeft(const BlockGrid& grid, const ViewWindow& view);

// Ingredients standing in the board's bottom row, in the view's columns.
BlockList CheckGetMaterial(const BlockGrid& grid, const ViewWindow& view);
// The blocks in the n rows just above the view (not obstacles).
BlockList CheckOverBlock(const BlockGrid& grid, const ViewWindow& view, int n);
// The ice cell under a block that has landed at (x, y).
std::optional<Data_BlockPos> CheckHammeringIceBlock(const BlockGrid& grid, int x, int y);
// The cells a bomb at (x, y) blasts: its eight neighbours inside the view,
// right, left, up, down, down-left, up-left, down-right, up-right, leaving
// obstacles, ingredients, butter and empty cells.
BlockList BombNeighbours(const BlockGrid& grid, const ViewWindow& view, int x, int y);
// The empty cells of each view column from its top row down to its first
// block, column by column.
std::vector<Data_Blank> CheckNoBlockArea(const BlockGrid& grid, const ViewWindow& view);
// How high the stack in the view reaches, in rows from its bottom row
// (obstacles do not count).
int StackHeight(const BlockGrid& grid, const ViewWindow& view);
// The first cell of the view holding anything, column by column, bottom up.
Data_Block* FirstBlockInView(const BlockGrid& grid, const ViewWindow& view);
// The blocks the destroy goal counts at the start.
int CountStartBlocks(const BlockGrid& grid);

// The drop table's colour for a draw r of 1 to 100: the first row where the
// running sum of weights reaches r; none when the weights fall short.
std::optional<DefType::BlockColor> DrawDropColor(const std::vector<Data_DropBlock>& table, int r);

// Renames the basic colours found in a stage's colour list at random, one
// renaming for the whole board (a draw without replacement per colour).
// Entries are compared as text, so "01" is not blue here.
void ShuffleBasicColors(std::vector<std::string>& colorList);

}  // namespace BlockRules
}  // namespace blockpuzzle
