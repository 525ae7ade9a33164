/*
 * Builds the cell grid from two text lists, gives the cells pooled views and replaces single cells
 * during play. InitGameDatas sizes the grids, MakeBlockTile fills them and PresentBlockTile adds
 * the views, in that order, since each step reads what the one before it left. The grid in
 * GamePlayDatas is the shared state: a cell's colour and type are written there first, and
 * AttachView then shows them.
 */
#include "blockpuzzle/board/GameBlockSetter.h"

#include <algorithm>

#include "app/records/RecordValue.h"
#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/board/GameBalanceDatas.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"

namespace blockpuzzle {

namespace {
using C = DefType::BlockColor;
using T = DefType::BlockType;

// A missing entry reads as -1, the value of NoBlock in both enums.
int Code(const std::vector<std::string>& list, std::size_t i) {
  return i < list.size() ? ParseTolerant<int>(list[i], -1) : -1;
}
}  // namespace

void GameBlockSetter::InitGameDatas() {
  // The size has to be written before Init, which takes the grids' dimensions from it.
  GameBalanceDatas& size = *mParts->balance;
  size.TileWidth = 9;
  size.TileHeight = static_cast<int>(SplitMapImage.size() / 9);
  GamePlayDatas::ReleaseDatas();
  GamePlayDatas::Init(size.TileWidth, size.TileHeight);
}

bool GameBlockSetter::FillCells(BlockGrid& grid, const std::vector<std::string>& colors,
                                const std::vector<std::string>& types) {
  bool random = false;
  const int w = grid.Width(), h = grid.Height();
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      Data_Block* c = grid.At(x, y);
      // The lists start at the top row while y counts up from the bottom. On a board 12 rows high,
      // (0, 11) reads entry 0 and (8, 0) reads entry 107.
      const std::size_t i = static_cast<std::size_t>((h - 1 - y) * 9 + x);
      c->PosX = x;
      c->PosY = y;
      c->BlockColor = static_cast<C>(Code(colors, i));
      c->BlockType = static_cast<T>(Code(types, i));
      c->BlockGameObject = {};
      c->BlockClass = nullptr;
      c->ApplyRules();
      if (c->BlockColor == C::ZR_Random) random = true;
    }
  return random;
}

void GameBlockSetter::MakeBlockTile() {
  if (GamePlayDatas::BlockTile && FillCells(*GamePlayDatas::BlockTile, SplitMapImage, SplitMapType))
    isRandomBlock = true;
}

// The cell must exist; both callers check that first. When no view can be had, the cell keeps its
// colour and type and stays without one.
void GameBlockSetter::AttachView(int x, int y) {
  Data_Block* c = GamePlayDatas::Cell(x, y);
  engine::GameObject* go = engine::Pool::Spawn(kPoolName, BlockCanvas);
  Block* view = go ? go->GetComponent<Block>() : nullptr;
  if (!view) {
    spdlog::error("GameBlockSetter: no \"{}\" view for cell ({}, {})", kPoolName, x, y);
    return;
  }
  view->mParts = mParts;
  c->BlockGameObject = go;
  c->BlockClass = view;
  view->SetPosAndType(x, y, static_cast<int>(c->BlockColor), static_cast<int>(c->BlockType));
  go->SetLocalScale({1, 1, 1});
  PlaceView(go, x, y);
}

void GameBlockSetter::PresentBlockTile() {
  const int w = mParts->balance->TileWidth, h = mParts->balance->TileHeight;
  std::vector<C> found;  // basic colours in the order the scan meets them
  // The first pass gathers the basic colours before the second resolves a random cell, because a
  // random cell may come earlier in the scan than the colours it can take.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const Data_Block* c = GamePlayDatas::Cell(x, y);
      if (!c) continue;
      AttachView(x, y);
      if (isRandomBlock && IsBasic(c->BlockColor) && std::find(found.begin(), found.end(), c->BlockColor) == found.end())
        found.push_back(c->BlockColor);
    }
  if (!isRandomBlock) return;
  // A board of random cells alone draws from the whole palette.
  if (found.empty()) found.assign(std::begin(kBasicColors), std::end(kBasicColors));
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      Data_Block* c = GamePlayDatas::Cell(x, y);
      if (!c || c->BlockColor != C::ZR_Random) continue;
      // The type stays as it is. The touch and move flags set for ZR_Random are both true, the
      // same as for a basic colour, so the rules are not applied again.
      c->BlockColor = found[engine::Random::Range(0, static_cast<int>(found.size()))];
      if (c->BlockClass) c->BlockClass->SetPosAndType(x, y, static_cast<int>(c->BlockColor), static_cast<int>(c->BlockType));
    }
}

void GameBlockSetter::ResetBlocks() {
  if (!BlockCanvas) return;
  // The views are collected first so that none is despawned during the walk over children().
  std::vector<engine::GameObject*> views;
  for (engine::GameObject* child : BlockCanvas->children())
    if (child->activeSelf()) views.push_back(child);
  for (engine::GameObject* v : views)
    if (engine::Pool::IsSpawned(v)) engine::Pool::Despawn(v);
}

void GameBlockSetter::ModifyBlock(int posX, int posY, int blockColor, int blockType) {
  Data_Block* c = GamePlayDatas::Cell(posX, posY);
  if (!c) return;
  c->PosX = posX;
  c->PosY = posY;
  c->BlockColor = static_cast<C>(blockColor);
  c->BlockType = static_cast<T>(blockType);
  // The cell's old view (an empty cell's from the first build) would stay
  // under the new one, taking its taps.
  if (engine::GameObject* old = c->BlockGameObject.get(); old && engine::Pool::IsSpawned(old)) engine::Pool::Despawn(old);
  c->BlockGameObject = {};
  c->BlockClass = nullptr;
  c->ApplyRules();
  AttachView(posX, posY);
}

void GameBlockSetter::SetBlock_IsTouch(int i, int j) {
  if (Data_Block* c = GamePlayDatas::Cell(i, j)) c->ApplyTouchRule();
}
void GameBlockSetter::SetBlock_IsMove(int i, int j) {
  if (Data_Block* c = GamePlayDatas::Cell(i, j)) c->ApplyMoveRule();
}
void GameBlockSetter::SetBlock_HitCount(int i, int j) {
  if (Data_Block* c = GamePlayDatas::Cell(i, j)) c->ApplyHitRule();
}

void GameBlockSetter::CreateDomino(int posX, int posY) {
  // Type Basic makes this a bare cube; type Pollution would mark a cover and give it a hit count
  // of 1.
  ModifyBlock(posX, posY, static_cast<int>(C::Pollution), static_cast<int>(T::Basic));
}

void GameBlockSetter::SetBlockPos(engine::GameObject* obj, int x, int y) const {
  const GameBalanceDatas& size = *mParts->balance;
  if (!obj || x < 0 || y < 0 || x > size.TileWidth - 1 || y > size.TileHeight - 1) return;
  obj->SetLocalPosition(GamePlayDatas::CellPosition(x, y));
}

void GameBlockSetter::SetBlockPosPollution(engine::GameObject* obj, int x, int y) const {
  const GameBalanceDatas& size = *mParts->balance;
  if (!obj || x < 0 || y < 0 || x > size.TileWidth - 1 || y > size.TileHeight - 1) return;
  engine::Vec3 p = GamePlayDatas::CellPosition(x, y);
  p.z -= 1;
  obj->SetLocalPosition(p);
}

}  // namespace blockpuzzle
