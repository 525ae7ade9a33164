// module: board
// One whole turn after a committed 7-piece line, headless in simulated time
// (falls, refills and the settled-board checks until input opens again), and
// one frame of a stage board: update plus software render, and the idle
// frame that changes nothing and so draws nothing.
#include <benchmark/benchmark.h>

#include <memory>

#include "board/BoardPlay.h"
#include "board/WX_BoardStage.h"
#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_JubbetDragManager.h"
#include "board/WX_JubbetTouchManager.h"
#include "board/WX_Jubbet_Mover.h"
#include "platform/base/Random.h"
#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/draw/Renderer.h"

namespace {

using D = WX_GamePlayDatas;
using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

// A full board of four colours where no two neighbours match, with a red
// line of seven along the bottom row.
void FillBoard() {
  D::InitTiles();
  D::RandomColorTable = {JC::RED, JC::YELLOW, JC::ORANGE, JC::GREEN, JC::PURPLE, JC::BLUE};
  for (int x = 0; x < D::kColumns; ++x)
    for (int y = 0; y < D::kRows; ++y) {
      WX_Data_Jubbet& c = D::JubbetTile[x][y];
      c.PosX = x;
      c.PosY = y;
      c.SetJubbetType(JT::NORMAL);
      c.JubbetColor = y == 0 ? JC::RED : static_cast<JC>(2 + (x % 2) + 2 * (y % 2));
      WX_GameJubbetSetter::ApplyRules(c);
    }
}

struct Stage {
  WX_BoardStage* board = nullptr;
  board_test::FakeNeighbours fake;
  std::unique_ptr<WX_ObstacleManagers> obstacles;
  explicit Stage(std::unique_ptr<engine::Renderer> renderer) {
    engine::Engine::Reset();
    engine::EngineOptions o;
    o.firstScene.clear();
    engine::Engine::Init(o);
    engine::Engine::SetRenderer(std::move(renderer));
    engine::Random::Seed(1);
    D::Reset();
    FillBoard();
    board = WX_BoardStage::Build(engine::GameObject::Create("GamePlay"));
    // The clearing engine's stand-in: the line goes at once.
    fake.destroy = [this](WX_BoardClearing::JubbetList list) {
      for (WX_Data_Jubbet* c : *list) WX_BoardStage::ClearCell(c->PosX, c->PosY);
      list->clear();
      board->mMover->MoveJubbet();
    };
    obstacles = std::make_unique<WX_ObstacleManagers>(*board, fake, fake);
    board->Join({fake, fake, fake, fake, *obstacles});
    engine::Engine::Start();
    board->StartBoard();
  }
  ~Stage() {
    engine::Engine::Reset();
  }
  bool Idle() const {
    return !board->mMover->IsTurnRunning() && !WX_JubbetTouchManager::IsTouch();
  }
};

void BM_TurnAfterSevenPieceLine(benchmark::State& state) {
  Stage s(std::make_unique<engine::NullRenderer>());
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FillBoard();
    s.board->StartBoard();
    state.ResumeTiming();
    for (int x = 0; x < D::kColumns; ++x) s.board->mDrag->SetJubet(D::JubbetTile[x][0].JubbetGameObject);
    s.board->mDrag->Reset();
    while (!s.Idle() && frames < 100000000) {
      engine::Engine::Step();
      ++frames;
    }
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_turn"] = benchmark::Counter(static_cast<double>(frames) / state.iterations());
}
BENCHMARK(BM_TurnAfterSevenPieceLine)->Unit(benchmark::kMillisecond);

void BM_StageFrameRendered(benchmark::State& state) {
  // Drawn whole: the unchanged stage would draw nothing again.
  engine::RenderConfig whole;
  whole.partialRedraws = false;
  auto renderer = engine::BackendRenderer::Create(whole);
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  Stage s(std::move(renderer));
  engine::Engine::Step();
  for (auto _ : state) {
    engine::Engine::MarkDirty();
    engine::Engine::Step();
  }
}
BENCHMARK(BM_StageFrameRendered)->Unit(benchmark::kMillisecond);

void BM_StageFrameIdle(benchmark::State& state) {
  auto renderer = engine::BackendRenderer::Create({});
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  Stage s(std::move(renderer));
  // Let the start-up pops finish, then stand still (the hint wobble waits 5 s).
  for (int i = 0; i < 30; ++i) engine::Engine::Step();
  int before = engine::Engine::RenderedFrames();
  for (auto _ : state) engine::Engine::Step();
  state.counters["frames_drawn"] = benchmark::Counter(engine::Engine::RenderedFrames() - before);
}
BENCHMARK(BM_StageFrameIdle)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
