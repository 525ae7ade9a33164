/*
 * Runs each explosion in two steps, the bomb's own cell at once and its neighbours after
 * kWaveSeconds. bombCount is shared by the running routines, and the one that finds no further
 * bombs and brings it to zero completes the score and settles the board. A named input hold covers
 * each routine from start to end.
 */
#include "blockpuzzle/board/BombManager.h"

#include <utility>
#include <vector>

#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/BlockDestroyer.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/board/GameViewer.h"
#include "blockpuzzle/ZRSoundManager.h"

namespace blockpuzzle {

void BombManager::ExcuteBomb(int posX, int posY) { StartRoutine(ExcuteBomb_Coroutine(posX, posY)); }

engine::Routine BombManager::ExcuteBomb_Coroutine(int posX, int posY) {
  BlockScoreLink& score = mParts->join.Score();
  BlockTouchManager::AddTouch("ExcuteBomb_Coroutine");
  ++bombCount;
  ZRSoundManager::PlaySound_Bomb();
  score.AddScoreThread("Bomb");
  if (Data_Block* self = GamePlayDatas::Cell(posX, posY)) mParts->destroyer->DestroyImmediateBlock(*self);
  co_await engine::WaitSeconds{kWaveSeconds};

  BlockList blast;
  if (GamePlayDatas::BlockTile)
    blast = BlockRules::BombNeighbours(*GamePlayDatas::BlockTile, mParts->viewer->Window(), posX, posY);
  // Positions are copied before DestroyBlocksForBomb runs, so the chain does not depend on what
  // the cells hold afterwards.
  std::vector<std::pair<int, int>> chained;
  for (const Data_Block* c : blast) {
    if (c->BlockColor == DefType::BlockColor::Bomb) chained.emplace_back(c->PosX, c->PosY);
    else score.AddScoreThread("Bomb");
  }
  mParts->destroyer->DestroyBlocksForBomb(blast);
  --bombCount;

  if (!chained.empty()) {
    for (auto [x, y] : chained) ExcuteBomb(x, y);
  } else if (bombCount == 0) {
    score.AddScoreThreadComplete("Bomb");
    SettleFromView(*mParts);
  }
  BlockTouchManager::RemoveTouch("ExcuteBomb_Coroutine");
}

}  // namespace blockpuzzle
