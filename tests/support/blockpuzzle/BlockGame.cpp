/*
 * Starts the whole program headless in the block game and drives it through the pointer. The
 * constructor prepares engine, store, settings and block data in turn, then steps until the wanted
 * stage or map is found. Settle waits for the input hold to lift after a tap, and PlayToEnd
 * repeats pick, tap and settle. Much of the game state is static, so it is reset both before a
 * launch and after the engine is gone.
 */
#include "blockpuzzle/BlockGame.h"

#include "blockpuzzle/board/BlockBoard.h"
#include "blockpuzzle/records/BlockGuestAnswers.h"
#include "blockpuzzle/map/BlockMap.h"
#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "blockpuzzle/flow/GameClearManager.h"
#include "blockpuzzle/flow/GamePlay.h"
#include "blockpuzzle/GamePlayDatas.h"
#include "blockpuzzle/board/GameViewer.h"
#include "game/WX_GameApp.h"
#include "platform/base/Paths.h"
#include "platform/base/Settings.h"
#include "platform/core/draw/Camera.h"
#include "platform/core/Engine.h"
#include "platform/stores/StoreDatabase.h"
#include "worldmap/MapGame.h"

namespace block_test {

using namespace blockpuzzle;

BlockGame::BlockGame(const std::filesystem::path& dataDir, int stage, const Tweak& tweak, std::uint64_t seed,
                     const std::filesystem::path& socialProfile) {
  engine::EngineOptions o;
  o.socialProfile = socialProfile;
  o.seed = seed;
  o.dataDir = dataDir;
  o.mute = true;
  MapGame::ResetAll();
  ResetBlockGame();
  o.firstScene = WX_GameApp::BlockEntry(stage);
  eng_ = std::make_unique<engine::test::HeadlessEngine>(o);
  engine::StoreDatabase::Reset();
  engine::Paths::SetDataDir(dataDir);
  engine::Settings::Reload();
  engine::StoreDatabase::Open(dataDir / engine::StoreDatabase::kFileName);
  // After the install, which logs a social profile in: the data is then
  // the logged-in player's.
  WX_GameApp::Install();
  if (tweak) {
    // The tree is stored first and changed in place; Start has not run yet, so the first scene
    // meets the changed data.
    GamePlayDatas::GAMEINFOs = BlockGuestAnswers::GameInfo();
    if (GamePlayDatas::GAMEINFOs) tweak(*GamePlayDatas::GAMEINFOs);
  }
  eng_->Start();
  // The result is not checked, so after 600 frames without success Stage() or Map() can still be
  // null.
  eng_->StepUntil([stage] { return stage > 0 ? Stage() != nullptr : Map() != nullptr; }, 600);
}

BlockGame::~BlockGame() {
  eng_.reset();
  MapGame::ResetAll();
  ResetBlockGame();
}

GamePlay* BlockGame::Stage() { return GamePlay::Find(); }
BlockWorldMap* BlockGame::Map() { return BlockWorldMap::Find(); }

bool BlockGame::WaitStarted(int maxFrames) {
  return eng_->StepUntil([] { return Stage() && Stage()->isStarted && !BlockTouchManager::IsTouch(); }, maxFrames);
}

void BlockGame::TapCell(int x, int y) {
  GamePlay* stage = Stage();
  if (!stage) return;
  // The pointer takes design coordinates, so the cell position goes from canvas to world space and
  // then through the camera, which knows where the cell shows now.
  const engine::Vec3 world = stage->mBoard->Canvas->TransformPoint(GamePlayDatas::CellPosition(x, y));
  eng_->Tap(engine::Camera::Main()->WorldToDesign(world));
  eng_->Step(2);
}

void BlockGame::TapObject(const char* name) {
  eng_->TapObject(engine::GameObject::Find(name));
  eng_->Step(2);
}

bool BlockGame::Settle(int maxFrames) {
  return eng_->StepUntil([] { return !BlockTouchManager::IsTouch(); }, maxFrames);
}

bool BlockGame::PickGroup(bool smallest, int& gx, int& gy) {
  GamePlay* stage = Stage();
  if (!stage || !GamePlayDatas::BlockTile) return false;
  const ViewWindow view = stage->Parts().viewer->Window();
  std::size_t best = 0;
  for (int x = view.StartPosX; x <= view.EndPosX; ++x)
    for (int y = view.StartPosY; y <= view.EndPosY; ++y) {
      const std::size_t n = BlockRules::CheckPoint(*GamePlayDatas::BlockTile, view, x, y).size();
      if (n == 0) continue;
      // A best of 0 means nothing found yet, so the first group is taken either way. The
      // comparison is strict, so an equal group found later loses: sizes 3, 5, 5 give the first 5,
      // or the 3 with smallest.
      if (best == 0 || (smallest ? n < best : n > best)) best = n, gx = x, gy = y;
    }
  return best > 0;
}

int BlockGame::PlayToEnd(bool smallest, int maxTaps) {
  int taps = 0;
  while (taps < maxTaps && Stage() && Stage()->mGameClearManager->ended == GameClearManager::End::None) {
    int x = 0, y = 0;
    if (!PickGroup(smallest, x, y)) break;
    TapCell(x, y);
    Settle();
    ++taps;
  }
  return taps;
}

}  // namespace block_test
