// module: blockpuzzle
// The block board: the group search over every cell of a full nine-by-nine
// view, the any-group-left check on a view without a group, and one tap's
// whole settle on a full board (the group goes, three columns fall, eight
// shift left, twelve cells refill), in frames of 1/60 s and with the timed
// waits left out (each batch ends in one long frame).
#include <benchmark/benchmark.h>

#include <string>

#include "blockpuzzle/board/Block.h"
#include "blockpuzzle/board/BlockRules.h"
#include "blockpuzzle/BlockStage.h"
#include "blockpuzzle/board/BlockTouchManager.h"
#include "platform/base/Random.h"
#include "platform/core/Engine.h"

namespace {

using namespace blockpuzzle;
using block_test::Rows;

// Four colours drawn at random, the usual play board.
Rows Mixed(std::uint64_t seed) {
  std::mt19937_64 gen(seed);
  static const char* kColours[] = {"B", "G", "R", "Y"};
  Rows rows;
  for (int y = 0; y < 9; ++y) {
    std::string row;
    for (int x = 0; x < 9; ++x) row += std::string(x ? " " : "") + kColours[engine::Random::Range(gen, 0, 4)];
    rows.push_back(row);
  }
  return rows;
}

const ViewWindow kView{0, 0, 8, 8};

void BM_GroupSearchEveryCellOfAFullView(benchmark::State& state) {
  const BlockGrid grid = block_test::MakeGrid(state.range(0) ? Rows(9, "B B B B B B B B B") : Mixed(7));
  std::size_t found = 0;
  for (auto _ : state) {
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) found += BlockRules::CheckPoint(grid, kView, x, y).size();
    benchmark::DoNotOptimize(found);
  }
  state.SetLabel(state.range(0) ? "one colour: every search takes the whole view" : "four colours at random");
}
BENCHMARK(BM_GroupSearchEveryCellOfAFullView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AnyGroupLeftOnAViewWithout(benchmark::State& state) {
  Rows rows;
  for (int y = 0; y < 9; ++y) rows.push_back(y % 2 ? "B G B G B G B G B" : "G B G B G B G B G");
  const BlockGrid grid = block_test::MakeGrid(rows);
  for (auto _ : state) benchmark::DoNotOptimize(BlockRules::Check2UpMatchBlock(grid, kView));
}
BENCHMARK(BM_AnyGroupLeftOnAViewWithout)->Unit(benchmark::kMicrosecond);

// Column 0 and the bottom of columns 1 to 3 are one group.
Rows SettleBoard() {
  Rows rows = Mixed(11);
  for (int y = 0; y < 9; ++y) rows[y][0] = 'P';
  for (int x = 1; x <= 3; ++x) rows[8][2 * x] = 'P';
  for (int x = 1; x <= 3; ++x) rows[7][2 * x] = 'S';
  return rows;
}

void SettleAfterTap(benchmark::State& state, double frameSeconds) {
  block_test::BlockStage s;
  GAME record = block_test::BlockStage::Record(SettleBoard());
  record.isDrop = "1";
  record.cubeImage = "1,2,3,4";
  record.imagePer = "25,25,25,25";
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!s.StartRecord(record)) {
      state.SkipWithError("the board was refused");
      return;
    }
    // The renaming moved the colours; the group is where column 0 is.
    Block* tapped = s.Cell(0, 0).BlockClass;
    state.ResumeTiming();
    tapped->ClickBlock();
    while (BlockTouchManager::IsTouch()) {
      engine::Engine::StepWithDelta(frameSeconds);
      ++frames;
    }
  }
  state.counters["frames_per_settle"] = benchmark::Counter(double(frames) / double(state.iterations()));
}

void BM_SettleAfterTapInFrames(benchmark::State& state) { SettleAfterTap(state, 1.0 / 60.0); }
BENCHMARK(BM_SettleAfterTapInFrames)->Unit(benchmark::kMicrosecond);

void BM_SettleAfterTapWithoutItsWaits(benchmark::State& state) { SettleAfterTap(state, 1.0); }
BENCHMARK(BM_SettleAfterTapWithoutItsWaits)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
