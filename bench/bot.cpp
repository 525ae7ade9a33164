// module: stage app board worldmap social economy services blockpuzzle
// The bot: its line search alone, and whole moves of the real game played
// through the pointer, headless on simulated time. Each play runs in a child
// process of its own (the game's state is static), and the time reported is
// that child's CPU from the board's first input to the end of its last turn:
// start-up and the end parade are left out.
#include <benchmark/benchmark.h>

#include <random>

// The bot's own sources, so the benchmark measures the code the tool runs.
#include "../tools/bot/BlockPlay.cpp"
#include "../tools/bot/BoardCheck.cpp"
#include "../tools/bot/BoosterPlay.cpp"
#include "../tools/bot/LineSearch.cpp"
#include "../tools/bot/StageDriver.cpp"
#include "../tools/bot/StagePlayer.cpp"
#include "board/WX_GamePlayDatas.h"

namespace {

using JT = WX_DefType::JUBBET_TYPE;
using JC = WX_DefType::JUBBET_COLOR;

// A full board of five colours, the common case of the shipped stages.
WX_GamePlayDatas::Grid FiveColourBoard(std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  WX_GamePlayDatas::Grid g;
  for (int x = 0; x < 7; ++x)
    for (int y = 0; y < 9; ++y) {
      WX_Data_Jubbet& c = g[x][y];
      c.SetJubbetType(JT::NORMAL);
      c.JubbetColor = static_cast<JC>(1 + rng() % 5);
      c.AllowTouch = c.AllowMove = true;
      c.PosX = x;
      c.PosY = y;
    }
  return g;
}

void BM_LineSearch(benchmark::State& state) {
  const int budget = static_cast<int>(state.range(0));
  std::vector<WX_GamePlayDatas::Grid> boards;
  for (std::uint64_t s = 0; s < 16; ++s) boards.push_back(FiveColourBoard(s));
  std::mt19937_64 rng(1);
  std::size_t k = 0;
  double nodes = 0, length = 0;
  for (auto _ : state) {
    bot::LineChoice c = bot::LineSearch::FindLongest(boards[k++ % boards.size()], budget, rng);
    nodes += c.nodes;
    length += static_cast<double>(c.cells.size());
    benchmark::DoNotOptimize(c);
  }
  state.counters["nodes"] = benchmark::Counter(nodes, benchmark::Counter::kAvgIterations);
  state.counters["line"] = benchmark::Counter(length, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LineSearch)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

// Up to 20 moves of one stage per iteration, a new seed each time.
void BM_BotMoves(benchmark::State& state) {
  bot::PlayOptions o;
  o.stage = static_cast<int>(state.range(0));
  o.maxMoves = 20;
  double moves = 0, simulated = 0;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    o.seed = seed++;
    bot::StageRun r = bot::StagePlayer::Play(o);
    if (!r.problems.empty() || r.moves == 0) {
      state.SkipWithError(r.problems.empty() ? "no move was played" : r.problems.front().c_str());
      break;
    }
    state.SetIterationTime(r.playCpuSeconds);
    moves += r.moves;
    simulated += r.playSimulatedSeconds;
  }
  state.counters["moves"] = benchmark::Counter(moves, benchmark::Counter::kAvgIterations);
  state.counters["moves_per_cpu_s"] = benchmark::Counter(moves, benchmark::Counter::kIsRate);
  state.counters["sim_s_per_move"] = moves > 0 ? simulated / moves : 0;
}
BENCHMARK(BM_BotMoves)->Arg(5)->Arg(35)->Arg(65)->Arg(95)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
