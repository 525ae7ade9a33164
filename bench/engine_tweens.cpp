// module: platform/core
// Stepping 1,000 running position tweens (long enough never to end).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/time/Tween.h"

namespace {

void BM_Step1000Tweens(benchmark::State& state) {
  engine::Engine::Reset();
  std::vector<engine::GameObject*> objs;
  for (int i = 0; i < 1000; ++i) {
    auto* o = engine::GameObject::Create("Piece");
    // At 1/60 a step a duration of 1e9 needs about 6e10 steps, so all 1,000 tweens are still
    // running at the last iteration.
    engine::Tween::MoveLocalTo(o, {100.0f + i, 200, 0}, 1e9f, engine::Ease::QuadInOut);
  }
  // Calls the tween pass directly instead of Engine::Step, which keeps other frame work out of the
  // time.
  for (auto _ : state) engine::Tween::StepAll(1 / 60.0f, 1 / 60.0f);
  engine::Engine::Reset();
}
BENCHMARK(BM_Step1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
