// module: platform/render
// One headless frame of 500 sprites and 50 labels through the software
// renderer: sort, draw, present.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/base/Paths.h"
#include "platform/render/RenderBackend.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Piece-like art: a round body with a gradient and two eyes.
std::string Piece(const std::string& a, const std::string& b) {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='88' height='88'>"
         "<defs><radialGradient id='g' cx='40%' cy='35%' r='65%'><stop offset='0' stop-color='" + a +
         "'/><stop offset='1' stop-color='" + b + "'/></radialGradient></defs>"
         "<circle cx='44' cy='44' r='40' fill='url(#g)' stroke='#333' stroke-width='3'/>"
         "<circle cx='32' cy='40' r='7' fill='#fff'/><circle cx='56' cy='40' r='7' fill='#fff'/>"
         "<circle cx='33' cy='41' r='3' fill='#000'/><circle cx='57' cy='41' r='3' fill='#000'/></svg>";
}

struct Fixture {
  fs::path dir;
  std::unique_ptr<RenderBackend> backend;
  Fixture() {
    // The process id in the name keeps two runs at the same time out of each other's directory.
    dir = fs::temp_directory_path() / std::string("wx_bench_render_").append(std::to_string(::getpid()));
    fs::create_directories(dir / "sprites" / "bench");
    const char* colours[][2] = {{"#ff8080", "#c00000"}, {"#80ff80", "#00a000"}, {"#8080ff", "#0000c0"},
                                {"#ffff80", "#c0a000"}, {"#ff80ff", "#a000a0"}, {"#80ffff", "#00a0a0"}};
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the backend is created.
    for (int i = 0; i < 6; ++i)
      std::ofstream(dir / "sprites" / "bench" / std::string("p").append(std::to_string(i)).append(".svg"))
          << Piece(colours[i][0], colours[i][1]);
    Paths::SetAssetsDir(dir);
    // Whole frames: the same list again would draw nothing.
    engine::RenderConfig whole;
    whole.partialRedraws = false;
    backend = RenderBackend::Create(whole);
  }
  ~Fixture() {
    // The backend goes first, so it no longer exists when the directory its art came from is
    // deleted.
    backend.reset();
    fs::remove_all(dir);
  }
};

// rotatedEvery n > 0 turns every n-th sprite 15 degrees.
void Fill(DrawList& list, int frame, bool changingText, int rotatedEvery) {
  list.Clear();
  for (int i = 0; i < 500; ++i) {
    DrawCommand d;
    d.sprite = "bench/p";
    d.sprite += std::to_string(i % 6);
    // Fixed multipliers scatter the sprites identically in every run: x falls in -300 to 299, y in
    // -460 to 459. Sprite 17 gets x = 629 % 600 - 300 = -271 and y = 901 - 460 = 441.
    d.center = {float((i * 37) % 600 - 300), float((i * 53) % 920 - 460)};
    d.size = {80, 80};
    // Depth cycles through 0 to 6 in the order of adding, so the list arrives unsorted and the
    // sort has work to do.
    d.z = float(i % 7);
    // The test for n > 0 comes first because a remainder by zero is undefined. With n = 50 ten
    // sprites turn, with n = 4 it is 125.
    d.rotation = rotatedEvery > 0 && i % rotatedEvery == 0 ? 15.0f : 0.0f;
    d.color.a = std::uint8_t(i % 5 == 0 ? 160 : 255);
    list.Add(d);
  }
  for (int i = 0; i < 50; ++i) {
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = "Score ";
    // With changing text, frame 2 writes Score 100 to Score 149, numbers no other frame uses;
    // otherwise each frame repeats Score 0 to Score 4900.
    t.text += std::to_string(changingText ? frame * 50 + i : i * 100);
    t.center = {float((i * 71) % 500 - 250), float((i * 97) % 900 - 450)};
    t.fontSize = 28;
    t.outline = Color{40, 20, 0, 255};
    t.z = -1;
    list.Add(t);
  }
}

void BM_Frame(benchmark::State& state) {
  Fixture f;
  DrawList list;
  int frame = 0;
  const bool changing = state.range(0) != 0;
  const int rotatedEvery = int(state.range(1));
  for (auto _ : state) {
    // Fill runs inside the timed loop, so the figure includes building the list as well as
    // rendering it.
    Fill(list, frame++, changing, rotatedEvery);
    f.backend->Render(list, Color{30, 40, 80, 255});
  }
  std::string label = changing ? "every label new text" : "labels cached";
  if (rotatedEvery > 0) label.append(", 1 in ").append(std::to_string(rotatedEvery)).append(" sprites rotated");
  state.SetLabel(label);
}
// {new label texts each frame, every n-th sprite rotated}
BENCHMARK(BM_Frame)->Args({0, 0})->Args({1, 0})->Args({0, 50})->Args({0, 4})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
