/*
 * Applies hits to cells and empties those that have nothing left to protect them. A block hit by a
 * group or a bomb goes through one chain: its own cover, then a pollution patch over it, then
 * removal, and the first step that applies ends the hit with the block still on the board. Blocks
 * and patches lie in two shared grids, BlockTile and BlockTile_Pollution, addressed by the same
 * coordinates. An emptied record stays in its grid slot and is only reset.
 */
#include "blockpuzzle/board/BlockDestroyer.h"

#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "platform/core/Pool.h"

namespace blockpuzzle {

namespace {
using C = DefType::BlockColor;
using T = DefType::BlockType;

void Refresh(Data_Block& c) {
  if (c.BlockClass) c.BlockClass->SetPosAndType(c.PosX, c.PosY, static_cast<int>(c.BlockColor), static_cast<int>(c.BlockType));
}
}  // namespace

void BlockDestroyer::DestroyBlocks(const BlockList& matchBlocks) {
  if (matchBlocks.empty()) return;
  BlockScoreLink& score = mParts->join.Score();
  // Counts every entry of the list, so a block that merely loses a cover or turns into a sugar
  // cube is scored too. Three entries give three calls and then one completion.
  for (std::size_t i = 0; i < matchBlocks.size(); ++i) score.AddScoreThread("DestroyBlocks");
  score.AddScoreThreadComplete("DestroyBlocks");
  for (Data_Block* c : matchBlocks) {
    if (!c) continue;
    // The covers beside are found through the block's position, so they are hit first: ResetBlock
    // sets that position to -1.
    CheckForRipped(*c);
    CheckForSugar(*c);
    if (HitOwnCover(*c)) continue;
    if (CheckPollution(*c)) continue;
    DestroyImmediateBlock(*c);
  }
}

void BlockDestroyer::DestroyBlocksForBomb(const BlockList& matchBlocks) {
  for (Data_Block* c : matchBlocks) {
    if (!c) continue;
    if (HitOwnCover(*c)) continue;
    if (CheckPollution(*c)) continue;
    DestroyImmediateBlock(*c);
  }
}

bool BlockDestroyer::HitOwnCover(Data_Block& c) {
  if (c.BlockType != T::Ripped) return false;
  // With a count of 2, the first hit leaves 1, the second takes the cover off, and only a third
  // reaches the block.
  if (c.CurrentHitCount-- == 1) {
    c.BlockType = T::Basic;
    ZRSoundManager::PlaySound_CoverHit();
    Refresh(c);
  }
  return true;
}

void BlockDestroyer::DestroyImmediateBlock(Data_Block& data) {
  engine::GameObject* view = data.BlockGameObject.get();
  if (!view) return;
  // Sugar is counted here, on removal, and not when the patch turns the block into a cube. The
  // colour has to be read before ResetBlock wipes it.
  if (data.BlockColor == C::Pollution) {
    mParts->join.Goals().AddCollectSugar(1);
    mParts->join.Panel().SetSugarGuage();
  }
  if (engine::Pool::IsSpawned(view)) engine::Pool::Despawn(view);
  ResetBlock(data);
}

void BlockDestroyer::ResetBlock(Data_Block& data) {
  // The view's component is cleared while the record still points to it; the links are dropped
  // last.
  if (Block* v = data.BlockClass) {
    v->PosX = v->PosY = -1;
    v->BlockColor = C::NoBlock;
    v->BlockType = T::NoBlock;
  }
  data.PosX = data.PosY = -1;
  data.BlockColor = C::NoBlock;
  data.isTouch = data.isMove = false;
  data.CurrentHitCount = 0;
  data.BlockGameObject = {};
  data.BlockClass = nullptr;
}

void BlockDestroyer::DestroyOverBlocks(const BlockList& blocks) {
  for (Data_Block* c : blocks)
    if (c) DestroyImmediateBlock(*c);
}

void BlockDestroyer::HitCovers(const Data_Block& data, T cover) {
  if (!GamePlayDatas::BlockTile) return;
  static constexpr int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& s : kSides) {
    Data_Block* n = GamePlayDatas::BlockTile->At(data.PosX + s[0], data.PosY + s[1]);
    if (!n || n->BlockType != cover) continue;
    // A count below 0 never takes the cover off.
    if (--n->CurrentHitCount == 0) {
      n->BlockType = T::Basic;
      ZRSoundManager::PlaySound_CoverHit();
      Refresh(*n);
    }
  }
}

void BlockDestroyer::CheckForRipped(const Data_Block& data) { HitCovers(data, T::Ripped); }
void BlockDestroyer::CheckForSugar(const Data_Block& data) { HitCovers(data, T::Pollution); }

bool BlockDestroyer::CheckPollution(Data_Block& data) {
  const auto& layer = GamePlayDatas::BlockTile_Pollution;
  const Data_Block* patch = layer ? layer->At(data.PosX, data.PosY) : nullptr;
  if (!patch || patch->BlockType != T::Pollution) return false;
  // The block survives as an uncovered sugar cube. With its patch gone, the next hit finds nothing
  // to stop it and removes the cube.
  data.BlockColor = C::Pollution;
  data.BlockType = T::Basic;
  Refresh(data);
  DestroyPollution(data);
  return true;
}

void BlockDestroyer::DestroyPollution(const Data_Block& data) {
  const auto& layer = GamePlayDatas::BlockTile_Pollution;
  Data_Block* patch = layer ? layer->At(data.PosX, data.PosY) : nullptr;
  if (!patch || patch->BlockType != T::Pollution) return;
  if (patch->BlockClass)
    patch->BlockClass->SetPosAndType(data.PosX, data.PosY, static_cast<int>(C::NoBlock), static_cast<int>(T::NoBlock));
  patch->BlockColor = C::NoBlock;
  patch->BlockType = T::NoBlock;
}

void BlockDestroyer::SubtractHitForIceBlock(const std::vector<Data_BlockPos>& blocks) {
  BlockList broken;
  for (const Data_BlockPos& p : blocks) {
    Data_Block* c = GamePlayDatas::Cell(p.PosX, p.PosY);
    if (!c) continue;
    // Broken blocks are gathered first and destroyed in one call, so several of them make one
    // scored action. With none broken, that call returns at once.
    if (--c->CurrentHitCount == 0) broken.push_back(c);
    else if (c->BlockClass) c->BlockClass->SetBlockImgPos();
  }
  DestroyBlocks(broken);
}

}  // namespace blockpuzzle
