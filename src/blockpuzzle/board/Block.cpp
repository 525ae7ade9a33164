/*
 * Shows one cell, handles the tap on it and runs the settle that follows. A tap that removes a
 * group calls CheckMoving, which plans falls, or left shifts when nothing can fall, and hands them
 * to the mover. The mover's completions come back to TweenComplete, which counts the batch down
 * and starts the next phase until nothing moves. AllTweenComplete then checks the moves, lowers
 * the view or ends the stage, and refills blanks. The grid in GamePlayDatas is shared by all
 * views, while the batch count, phase and running flag belong to the view that settles.
 */
#include "blockpuzzle/board/Block.h"

#include <string>

#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockChecker.h"
#include "blockpuzzle/board/BlockDestroyer.h"
#include "blockpuzzle/board/BlockMover.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/board/BombManager.h"
#include "blockpuzzle/board/DropModeManager.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/ZRSoundManager.h"
#include "platform/core/input/BoxCollider.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"

namespace blockpuzzle {

namespace {
using C = DefType::BlockColor;
using T = DefType::BlockType;

void Show(engine::Sprite* s, bool on) {
  if (s && s->gameObject()->activeSelf() != on) s->gameObject()->SetActive(on);
}
}  // namespace

// ---- looks

void Block::SetPosAndType(int posX, int posY, int blockColor, int blockType) {
  PosX = posX;
  PosY = posY;
  BlockColor = static_cast<C>(blockColor);
  BlockType = static_cast<T>(blockType);
  // Both image updates read the fields stored above, and ice even looks up its cell by position,
  // so they come last.
  SetBlockImgPos();
  SetBlockTypeImgPos();
}

void Block::SetBlockImgPos() {
  if (BlockColor == C::NoBlock) {
    Show(ImgBlockColor, false);
    return;
  }
  Show(ImgBlockColor, true);
  // A colour without a sprite keeps the one shown before. Ice shows the
  // hits it has taken.
  const Data_Block* cell = BlockColor == C::IceBlock ? GamePlayDatas::Cell(PosX, PosY) : nullptr;
  const std::string_view sprite = cell ? IceSprite(cell->CurrentHitCount) : ColorSprite(BlockColor);
  if (ImgBlockColor && !sprite.empty()) ImgBlockColor->SetSprite(std::string(GameBlockSetter::kSprites) + "/" + std::string(sprite));
}

// Pollution turns the collider off, while a ripped cover leaves it on. With neither, a cover still
// showing from an earlier state is hidden and the collider turned back on, so a reused view can be
// tapped again.
void Block::SetBlockTypeImgPos() {
  const auto cover = [this](const char* sprite, bool collider) {
    Show(ImgBlockType, true);
    if (ImgBlockType) ImgBlockType->SetSprite(std::string(GameBlockSetter::kSprites) + "/" + sprite);
    if (mCollider) mCollider->SetEnabled(collider);
  };
  if (BlockType == T::Pollution) {
    cover("Pollution_1", false);
  } else if (BlockType == T::Ripped) {
    cover("RipCover", true);
  } else if (ImgBlockType && ImgBlockType->gameObject()->activeSelf()) {
    Show(ImgBlockType, false);
    if (mCollider) mCollider->SetEnabled(true);
  }
}

// ---- the tap

void Block::ClickBlock() {
  const int x = PosX, y = PosY;
  const Data_Block* cell = GamePlayDatas::Cell(x, y);
  const GameViewer& view = *mParts->viewer;
  BlockBoardJoin& join = mParts->join;
  // A tap is dropped at no cost while a touch is held, on an absent or locked cell, outside the
  // rows in view, in another touch mode, or when the move goal is on and the moves are spent.
  if (BlockTouchManager::IsTouch() || !cell || !cell->isTouch || y < view.StartPosY || y > view.EndPosY ||
      GamePlayDatas::TouchType != DefType::ZR_TouchType::Normal ||
      (join.Goals().Goals().ClearMoveSwitch && !join.Moves().CheckMoves()))
    return;
  BlockTouchManager::AddTouch("ClickBlock");
  if (mParts->checker->IsBombBlock(x, y)) {
    join.Moves().UseMoves();
    mParts->bombs->ExcuteBomb(x, y);
  } else if (BlockList group = mParts->checker->CheckPoint(x, y); !group.empty()) {
    // Only a group or a bomb costs a move; a miss just plays its sound.
    join.Moves().UseMoves();
    ZRSoundManager::PlaySound_BlockPop(static_cast<int>(group.size()));
    mParts->destroyer->DestroyBlocks(group);
    CheckMoving();
  } else {
    ZRSoundManager::PlaySound_TapMiss();
  }
  BlockTouchManager::RemoveTouch("ClickBlock");
}

// ---- the settle

void SettleFromView(BlockBoardParts& parts) {
  Data_Block* first = GamePlayDatas::BlockTile
                          ? BlockRules::FirstBlockInView(*GamePlayDatas::BlockTile, parts.viewer->Window())
                          : nullptr;
  // A first block without a view also falls back on the board's own settle.
  Block* on = first && first->BlockClass ? first->BlockClass : parts.settle;
  if (on) on->CheckMoving();
  else spdlog::error("block board: no settle to end the move on");
}

void SettleIfNoGroup(BlockBoardParts& parts) {
  if (GamePlayDatas::BlockTile && !parts.checker->Check2UpMatchBlock()) SettleFromView(parts);
}

void Block::CheckMoving() {
  // The flag stays set until AllTweenComplete, so calls from TweenComplete or CheckMaterial during
  // a running settle return at once, and the batch count leads to the next phase.
  if (isCheckMoving) return;
  isCheckMoving = true;
  BlockTouchManager::AddTouch("CheckMoving");
  if (!DownMovePlayOrNone()) {
    std::vector<Data_LeftMove> lefts = mParts->checker->CheckAllHowDoMoveLeft();
    if (!lefts.empty()) StartLefts(lefts);
    else AllTweenComplete();
  }
  BlockTouchManager::RemoveTouch("CheckMoving");
}

bool Block::DownMovePlayOrNone() {
  std::vector<Data_DownMove> falls = mParts->checker->CheckAllHowDoMoveDown();
  if (falls.empty()) return false;
  // The count goes up before MoveBlocks because each completion takes one off it.
  tweenCount += static_cast<int>(falls.size());
  tweenType = DefType::TweenType::DownMove;
  mParts->mover->MoveBlocks(falls, Completion());
  return true;
}

void Block::StartLefts(const std::vector<Data_LeftMove>& lefts) {
  tweenCount += static_cast<int>(lefts.size());
  tweenType = DefType::TweenType::LeftMove;
  mParts->mover->MoveBlocks(lefts, Completion());
}

BlockMover::TweenComplete Block::Completion() {
  // A ComponentRef is captured instead of a bare pointer, since a move may finish after the view
  // is gone.
  return [self = engine::ComponentRef<Block>(this)](int x, int y) {
    if (Block* b = self.get()) b->TweenComplete(x, y);
  };
}

// False means that the settle's end has already run inside this call, not just that nothing fell.
bool Block::DownMovePlay() {
  if (DownMovePlayOrNone()) return true;
  AllTweenComplete();
  return false;
}

void Block::LeftMovePlay() {
  std::vector<Data_LeftMove> lefts = mParts->checker->CheckAllHowDoMoveLeft();
  if (lefts.empty()) AllTweenComplete();
  else StartLefts(lefts);
}

void Block::TweenComplete(int posX, int posY) {
  if (tweenType == DefType::TweenType::DownMove) {
    // Asked for each landed block, not once per batch, because any landing may strike ice.
    if (auto ice = mParts->checker->CheckHammeringIceBlock(posX, posY)) {
      mParts->destroyer->SubtractHitForIceBlock(*ice);
      CheckMoving();
    }
  }
  // The value before the decrement is tested: in a batch of three the calls see 3, 2 and 1, and
  // the last starts the next phase. A left shift can open room for new falls, so falls are planned
  // after it; after falls, materials are taken before any shift.
  if (tweenCount-- == 1) {
    if (tweenType == DefType::TweenType::LeftMove) {
      DownMovePlay();
    } else if (!CheckMaterial()) {
      LeftMovePlay();
    } else if (!DownMovePlay()) {
      LeftMovePlay();
    }
  }
  BlockTouchManager::RemoveTouch("MoveBlock");
}

// True tells TweenComplete that blocks were taken, so falls have to be planned again.
bool Block::CheckMaterial() {
  BlockList taken = mParts->checker->CheckGetMaterial();
  if (taken.empty()) return false;
  ZRSoundManager::PlaySound_Material();
  mParts->join.Goals().AddCollectMaterial(static_cast<int>(taken.size()));
  mParts->destroyer->DestroyBlocks(taken);
  CheckMoving();
  return true;
}

void Block::AllTweenComplete() {
  // Cleared first, so that a settle begun on this view by the steps below is not turned away.
  isCheckMoving = false;
  CheckMoveCount();
  CheckIsDestroyBlock();
  std::vector<Data_Blank> blanks = mParts->drop->CheckNoBlockArea();
  if (!blanks.empty()) mParts->drop->InsertRandomBlockFromDatas(blanks);
}

void Block::CheckMoveCount() {
  BlockBoardJoin& join = mParts->join;
  if (join.Goals().Goals().ClearMoveSwitch && join.Moves().GetCurrentMoves() <= 0) CheckGameClear();
}

void Block::CheckGameClear() {
  BlockGoalsLink& goals = mParts->join.Goals();
  if (goals.CheckGameClear()) goals.GameClear();
  else goals.GameOver();
}

// Calls itself after each one-row step down until a group is in view or the window starts at row
// 0. From row 2 with no group anywhere, it steps to 1, then 0, then runs the end check.
void Block::CheckIsDestroyBlock() {
  GameViewer& viewer = *mParts->viewer;
  BlockGoalsLink& goals = mParts->join.Goals();
  if (mParts->checker->Check2UpMatchBlock()) {
    viewer.CheckTopBlock();
  } else if (viewer.StartPosY != 0) {
    // Rows remain below, so the window's top is row 9 or higher and the step is taken.
    viewer.MoveDown_XPoint(1);
    BlockList over = mParts->checker->CheckOverBlock(1);
    if (goals.Goals().ClearDestroySwitch && !over.empty())
      mParts->percent->missBlockCount += static_cast<int>(over.size());
    mParts->destroyer->DestroyOverBlocks(over);
    CheckIsDestroyBlock();
  } else {
    CheckGameClear();
  }
  // Runs after whichever branch was taken, so too many misses end the stage even with a group
  // still in view.
  if (goals.Goals().ClearDestroySwitch && !goals.CheckPercentForMiss()) goals.GameOver();
}

void Block::CheckBlankForPollutionJail() {
  const auto& layer = GamePlayDatas::BlockTile_Pollution;
  if (!layer || !GamePlayDatas::BlockTile) return;
  BlockTouchManager::AddTouch("CheckBlankForPollutionJail");
  const GameViewer& view = *mParts->viewer;
  bool filled = false;
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
      const Data_Block* patch = layer->At(x, y);
      Data_Block* cell = GamePlayDatas::Cell(x, y);
      if (!patch || !cell || patch->BlockType != T::Pollution || !cell->IsEmpty()) continue;
      mParts->setter->CreateDomino(x, y);
      // The cell is looked up afresh after CreateDomino instead of reusing the pointer read before
      // it.
      mParts->destroyer->DestroyPollution(*GamePlayDatas::Cell(x, y));
      filled = true;
    }
  // One settle serves every cell filled in this pass.
  if (filled) CheckMoving();
  BlockTouchManager::RemoveTouch("CheckBlankForPollutionJail");
}

}  // namespace blockpuzzle
