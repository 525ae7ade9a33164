/*
 * Carries out each move twice: a tween slides the view, while the records change places in the
 * grid at once. Down and left moves run one after another on the live grid, so a batch must be
 * ordered so that each target is already empty when its move comes. XY moves are instead read from
 * the old grid and written to a copy, which then replaces it.
 */
#include "blockpuzzle/board/BlockMover.h"

#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Tween.h"

namespace blockpuzzle {

engine::Vec3 BlockMover::GetBlockPos(int posX, int posY) {
  if (!GamePlayDatas::BlockTile || !GamePlayDatas::BlockTile->OnBoard(posX, posY)) return {};
  return GamePlayDatas::CellPosition(posX, posY);
}

void BlockMover::Slide(int x, int y, int toX, int toY, float seconds, const TweenComplete& callback) {
  engine::TweenOptions opts;
  // The callback is captured by value because the tween finishes long after Slide has returned.
  opts.onComplete = [callback, toX, toY](const std::any&) {
    if (callback) callback(toX, toY);
  };
  const Data_Block* c = GamePlayDatas::Cell(x, y);
  if (engine::GameObject* view = c ? c->BlockGameObject.get() : nullptr) {
    engine::Tween::MoveLocalTo(view, GetBlockPos(toX, toY), seconds, engine::Ease::QuadIn, std::move(opts));
  } else {
    // A record without a view still completes its move, so the batch ends.
    engine::Tween::ValueTo(0, 1, seconds, engine::Ease::Linear, nullptr, std::move(opts));
  }
}

void BlockMover::MoveBlock(const Data_DownMove& m, const TweenComplete& callback) {
  BlockTouchManager::AddTouch("MoveBlock");
  // Slide has to come before ChangePos, as it looks up the view at the source cell, where the swap
  // puts another record. A fall of 3 cells takes 3 * 0.05 + 0.2 = 0.35 s.
  Slide(m.PosX, m.PosY, m.PosX, m.PosY - m.MoveCount, MoveSeconds(m.MoveCount), callback);
  ChangePos(m);
}

void BlockMover::MoveBlock(const Data_LeftMove& m, const TweenComplete& callback) {
  BlockTouchManager::AddTouch("MoveBlock");
  Slide(m.PosX, m.PosY, m.PosX - m.MoveCount, m.PosY, MoveSeconds(m.MoveCount), callback);
  ChangePos(m);
}

void BlockMover::ChangePos(const Data_DownMove& m) {
  BlockGrid* grid = GamePlayDatas::BlockTile.get();
  const int to = m.PosY - m.MoveCount;
  // Both ends are checked before anything changes, so a move that leaves the board alters no
  // record.
  if (!grid || !grid->OnBoard(m.PosX, m.PosY) || !grid->OnBoard(m.PosX, to)) return;
  grid->Swap(m.PosX, m.PosY, m.PosX, to);
  Data_Block* moved = grid->At(m.PosX, to);
  moved->PosY = to;
  if (moved->BlockClass) moved->BlockClass->PosY = to;
  // The displaced record gets the mover's old row. For a move from row 5 by 2, the block's record
  // goes to row 3 and the one from row 3 now says 5.
  grid->At(m.PosX, m.PosY)->PosY = m.PosY;
}

void BlockMover::ChangePos(const Data_LeftMove& m) {
  BlockGrid* grid = GamePlayDatas::BlockTile.get();
  const int to = m.PosX - m.MoveCount;
  if (!grid || !grid->OnBoard(m.PosX, m.PosY) || !grid->OnBoard(to, m.PosY)) return;
  grid->Swap(m.PosX, m.PosY, to, m.PosY);
  Data_Block* moved = grid->At(to, m.PosY);
  moved->PosX = to;
  if (moved->BlockClass) moved->BlockClass->PosX = to;
  grid->At(m.PosX, m.PosY)->PosX = m.PosX;
}

void BlockMover::MoveBlocks(const std::vector<Data_DownMove>& moves, const TweenComplete& callback) {
  for (const auto& m : moves) MoveBlock(m, callback);
}

void BlockMover::MoveBlocks(const std::vector<Data_LeftMove>& moves, const TweenComplete& callback) {
  for (const auto& m : moves) MoveBlock(m, callback);
}

void BlockMover::MoveBlocks(const std::vector<Data_XYMove>& moves) {
  const auto& board = GamePlayDatas::BlockTile;
  if (!board) return;
  for (const auto& m : moves) {
    const Data_Block* c = board->At(m.PosX, m.PosY);
    if (engine::GameObject* view = c ? c->BlockGameObject.get() : nullptr)
      engine::Tween::MoveLocalTo(view, GetBlockPos(m.MoveX, m.MoveY), 1.0f, engine::Ease::QuadIn);
  }
  // Reading from the old grid and writing to the copy makes the order of the moves irrelevant. If
  // (0, 0) and (1, 0) trade places, the second move still finds its own record although the first
  // has already filled its cell. A cell that no move targets keeps what the copy held.
  auto work = std::make_shared<BlockGrid>(*board);
  for (const auto& m : moves) {
    if (!board->OnBoard(m.PosX, m.PosY) || !board->OnBoard(m.MoveX, m.MoveY)) continue;
    std::shared_ptr<Data_Block> record = board->Slot(m.PosX, m.PosY);
    record->PosX = m.MoveX;
    record->PosY = m.MoveY;
    if (record->BlockClass) {
      record->BlockClass->PosX = m.MoveX;
      record->BlockClass->PosY = m.MoveY;
    }
    work->Slot(m.MoveX, m.MoveY) = std::move(record);
  }
  GamePlayDatas::BlockTileForMoving = work;
  // This must come last: board is a reference to this very pointer, so from here on it names the
  // new grid.
  GamePlayDatas::BlockTile = work;
}

}  // namespace blockpuzzle
