/*
 * Runs the real block board in a headless engine with the stage flow replaced by a recorder. A
 * board arrives by Place, which feeds the setter directly, or by StartRecord, which goes through
 * the block data and StartStage; both wait for the input hold to lift. After that a test taps
 * cells, settles, and reads the result from Board() or from the recorder. MakeGrid and Draw
 * convert between rows of text and a grid without a stage.
 */
#include "blockpuzzle/BlockStage.h"

#include <algorithm>
#include <sstream>

#include "blockpuzzle/records/BlockCellText.h"
#include "blockpuzzle/board/BlockPercentChecker.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/board/GameBalanceDatas.h"
#include "blockpuzzle/board/GameBlockSetter.h"
#include "blockpuzzle/board/GameViewer.h"
#include "platform/base/Random.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/core/Pool.h"

namespace block_test {

using namespace blockpuzzle;

namespace {

std::vector<std::vector<std::string>> Tokens(const Rows& rows) {
  std::vector<std::vector<std::string>> out;
  for (const auto& row : rows) {
    std::istringstream in(row);
    std::vector<std::string> cells;
    for (std::string t; in >> t;) cells.push_back(t);
    out.push_back(cells);
  }
  return out;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string s;
  // The separator goes before each part but the first: B, G, X gives B^G^X.
  for (std::size_t i = 0; i < parts.size(); ++i) s += (i ? "^" : "") + parts[i];
  return s;
}

}  // namespace

BlockGrid MakeGrid(const Rows& rows) {
  std::vector<std::string> colors, types;
  BlockRowsToLists(Tokens(rows), colors, types);
  // Nine columns whatever the rows hold; the height follows the number of rows.
  BlockGrid grid(9, static_cast<int>(rows.size()));
  GameBlockSetter::FillCells(grid, colors, types);
  return grid;
}

Rows Draw(const BlockGrid& grid) {
  Rows rows;
  // Row 0 of the grid is the bottom, so counting down puts the top row first in the result.
  for (int y = grid.Height() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < grid.Width(); ++x) {
      const Data_Block* c = grid.At(x, y);
      std::string t = BlockColorToken(c->BlockColor);
      // Only a filled cell gets a suffix: a colour token B under Ripped reads Br, under Pollution
      // Bs.
      if (!c->IsEmpty() && c->BlockType == DefType::BlockType::Ripped) t += "r";
      if (!c->IsEmpty() && c->BlockType == DefType::BlockType::Pollution) t += "s";
      row += (x ? " " : "") + t;
    }
    rows.push_back(row);
  }
  return rows;
}

bool FakeFlow::UseMoves() {
  if (moves <= 0) return false;
  --moves;
  ++movesSpent;
  return true;
}

void FakeFlow::AddScoreThread(const std::string& tag) {
  tags.push_back(tag);
  ++gathered;
}

void FakeFlow::AddScoreThreadComplete(const std::string& tag) {
  // An action ends when the last open tag is closed. With tags a, a and b, gathered is 3;
  // completing a removes both of its entries, completing b empties the list, so 3 goes into
  // actions and the count restarts at 0.
  std::erase(tags, tag);
  if (!tags.empty()) return;
  actions.push_back(gathered);
  gathered = 0;
}

BlockStage::BlockStage() : eng_(std::make_unique<engine::test::HeadlessEngine>()) {
  GamePlayDatas::Reset();
  BlockTouchManager::Reset();
  engine::Random::Seed(1);
  board = BlockBoard::Build(engine::GameObject::Create("GamePlay"));
  board->Join({flow, flow, flow, flow});
  eng_->Start();
}

BlockStage::~BlockStage() {
  // The engine goes first, so the static data is reset only after the scene that uses it is gone.
  eng_.reset();
  GamePlayDatas::Reset();
  BlockTouchManager::Reset();
}

void BlockStage::Place(const Rows& rows) {
  GameBlockSetter& setter = *parts().setter;
  BlockRowsToLists(Tokens(rows), setter.SplitMapImage, setter.SplitMapType);
  setter.ResetBlocks();
  setter.InitGameDatas();
  setter.MakeBlockTile();
  setter.PresentBlockTile();
  parts().percent->SetStartBlockCount();
  if (parts().balance->TileHeight > 9) parts().viewer->MoveTop();
  Settle();
}

GAME BlockStage::Record(const Rows& rows) {
  std::vector<std::string> colors, types;
  BlockRowsToLists(Tokens(rows), colors, types);
  GAME g;
  g.game_level = "1";
  g.cube_map_image = Join(colors);
  g.cube_map_type = Join(types);
  g.moveCount = "20";
  g.clearScore = "1000";
  g.star_point_1 = "1000";
  g.star_point_2 = "2000";
  g.star_point_3 = "3000";
  g.isDrop = "0";
  return g;
}

bool BlockStage::StartRecord(const GAME& record) {
  ZESTREL tree;
  tree.GAMEINFO.emplace().GAMEs.push_back(record);
  GamePlayDatas::GAMEINFOs = std::move(tree);
  // Matches the game_level that Record writes, which is "1".
  GamePlayDatas::GameStageNum = 1;
  const bool started = board->StartStage();
  Settle();
  return started;
}

void BlockStage::Tap(int x, int y) {
  const engine::Vec3 world = board->Canvas->TransformPoint(GamePlayDatas::CellPosition(x, y));
  eng_->Tap(engine::Camera::Main()->WorldToDesign(world));
  eng_->Step(2);
}

bool BlockStage::Settle(int maxFrames) {
  return eng_->StepUntil([] { return !BlockTouchManager::IsTouch(); }, maxFrames);
}

Rows BlockStage::Board() const { return Draw(*GamePlayDatas::BlockTile); }

int BlockStage::ViewsOut() const {
  int n = 0;
  // Each true adds 1, and only direct children of the canvas are looked at.
  for (engine::GameObject* child : board->Canvas->children()) n += engine::Pool::IsSpawned(child);
  return n;
}

}  // namespace block_test
