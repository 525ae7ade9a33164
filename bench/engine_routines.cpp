// module: platform/core
// The routine pass of a frame with 1,000 routines that each wait one frame.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Routine.h"

namespace {

struct Host : engine::Component {};

// The loop never ends by itself; the co_await hands control back each frame, and without it the
// first resume would never return. The counter is held by reference, so it must outlive the
// routine.
engine::Routine Tick(long& counter) {
  for (;;) {
    ++counter;
    co_await engine::WaitFrame{};
  }
}

void BM_Resume1000Routines(benchmark::State& state) {
  engine::Engine::Reset();
  engine::EngineOptions opts;
  opts.firstScene.clear();
  engine::Engine::Init(opts);
  engine::Engine::Start();
  long counter = 0;
  // Each routine gets an object and a Host of its own, so the pass covers 1,000 separate owners.
  for (int i = 0; i < 1000; ++i) {
    auto* h = engine::GameObject::Create("Host")->AddComponent<Host>();
    h->StartRoutine(Tick(counter));
  }
  for (auto _ : state) engine::Engine::Step();
  benchmark::DoNotOptimize(counter);
  engine::Engine::Reset();
}
BENCHMARK(BM_Resume1000Routines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
