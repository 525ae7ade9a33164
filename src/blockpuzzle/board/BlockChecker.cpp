/*
 * Puts the questions of BlockRules to the live board and the viewer's window. Both are looked up
 * anew on each call, so an answer holds only until the board or the view next changes. The
 * questions only read, with two exceptions: CheckAllHowDoMoveLeft leaves its counts in the cell
 * records, and CheckOverBlock clears pollution patches.
 */
#include "blockpuzzle/board/BlockChecker.h"

#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockDestroyer.h"
#include "blockpuzzle/board/GameViewer.h"

namespace blockpuzzle {

namespace {
// No board yet: every question has an empty answer.
const BlockGrid& Board() {
  // Static because Board returns a reference, which must outlive the call.
  static const BlockGrid none(0, 0);
  return GamePlayDatas::BlockTile ? *GamePlayDatas::BlockTile : none;
}
}  // namespace

ViewWindow BlockChecker::Window() const {
  return mParts && mParts->viewer ? mParts->viewer->Window() : ViewWindow{};
}

bool BlockChecker::IsBombBlock(int posX, int posY) const {
  const Data_Block* c = Board().At(posX, posY);
  return c && c->BlockColor == DefType::BlockColor::Bomb;
}

BlockList BlockChecker::CheckPoint(int posX, int posY) const {
  return BlockRules::CheckPoint(Board(), Window(), posX, posY);
}

bool BlockChecker::Check2UpMatchBlock() const { return BlockRules::Check2UpMatchBlock(Board(), Window()); }

std::optional<std::vector<Data_BlockPos>> BlockChecker::CheckHammeringIceBlock(int posX, int posY) const {
  auto ice = BlockRules::CheckHammeringIceBlock(Board(), posX, posY);
  if (!ice) return std::nullopt;
  return std::vector<Data_BlockPos>{*ice};
}

std::vector<Data_DownMove> BlockChecker::CheckAllHowDoMoveDown() const {
  return BlockRules::CheckAllHowDoMoveDown(Board(), Window());
}

int BlockChecker::CheckHowDoMoveDown(int posX, int posY) const {
  return BlockRules::CheckHowDoMoveDown(Board(), Window(), posX, posY);
}

std::vector<Data_LeftMove> BlockChecker::CheckAllHowDoMoveLeft() const {
  return BlockRules::CheckAllHowDoMoveLeft(Board(), Window());
}

int BlockChecker::CheckHowDoMoveLeft(int posX, int posY) const {
  return BlockRules::CheckHowDoMoveLeft(Board(), Window(), posX, posY);
}

BlockList BlockChecker::CheckGetMaterial() const { return BlockRules::CheckGetMaterial(Board(), Window()); }

// Only the patches at the listed cells go; taking the blocks off is left to the caller. Patches
// over empty cells or obstacles stay, since the rule does not list those cells.
BlockList BlockChecker::CheckOverBlock(int checkUp_posY) const {
  BlockList over = BlockRules::CheckOverBlock(Board(), Window(), checkUp_posY);
  if (mParts && mParts->destroyer)
    for (const Data_Block* c : over) mParts->destroyer->DestroyPollution(*c);
  return over;
}

}  // namespace blockpuzzle
