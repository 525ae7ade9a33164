// module: platform/core platform/toolkit
// One frame of a busy screen: 500 active objects with sprites and a component
// that moves each of them every frame, so every frame redraws.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/draw/BackendRenderer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/toolkit/Sprite.h"

namespace {

// Every frame adds sin(phase) to the current position, not to a stored base, so the offsets sum
// up: phase runs 0.1, 0.2 and so on, and y swings between its start and about 20 above it. Pieces
// therefore stay near their grid cells however long the run lasts.
struct Wobble : engine::Component {
  float phase = 0;
  void Update() override {
    phase += 0.1f;
    engine::Vec3 p = gameObject()->localPosition();
    gameObject()->SetLocalPosition({p.x, p.y + std::sin(phase), p.z});
  }
};

void Populate() {
  const char* sprites[] = {"pieces/Jubbet_Red", "pieces/Jubbet_Blue", "pieces/Jubbet_Green"};
  engine::GameObject* root = engine::GameObject::Create("Board");
  for (int i = 0; i < 500; ++i) {
    auto* o = engine::GameObject::Create("Piece", root);
    // A grid of 25 columns and 20 rows: piece 0 sits at (-300, -450), piece 499 at column 24, row
    // 19, which is (300, 405). The small step in z gives each piece a depth of its own.
    o->SetLocalPosition({-300.0f + (i % 25) * 25.0f, -450.0f + (i / 25) * 45.0f, -0.001f * i});
    o->AddComponent<engine::Sprite>(sprites[i % 3], engine::Vec2{40, 40});
    o->AddComponent<Wobble>();
  }
}

// The same scene and loop as the SDL run below but without a SetRenderer call, so the gap between
// the two timings is what that renderer adds.
void BM_Frame500Sprites_NullRenderer(benchmark::State& state) {
  engine::Engine::Reset();
  engine::EngineOptions opts;
  opts.firstScene.clear();
  engine::Engine::Init(opts);
  Populate();
  engine::Engine::Start();
  for (auto _ : state) engine::Engine::Step();
  engine::Engine::Reset();
}
BENCHMARK(BM_Frame500Sprites_NullRenderer)->Unit(benchmark::kMicrosecond);

void BM_Frame500Sprites_HeadlessSdl(benchmark::State& state) {
  engine::Engine::Reset();
  engine::EngineOptions opts;
  opts.firstScene.clear();
  engine::Engine::Init(opts);
  auto r = engine::BackendRenderer::Create(engine::RenderConfig{});
  // Checked before the scene is built, so a machine without the renderer reports an error instead
  // of a time.
  if (!r) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  engine::Engine::SetRenderer(std::move(r));
  Populate();
  engine::Engine::Start();
  for (auto _ : state) engine::Engine::Step();
  engine::Engine::Reset();
}
BENCHMARK(BM_Frame500Sprites_HeadlessSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
