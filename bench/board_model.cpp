// module: board
// The board model's hot paths: decoding a stage, the group search the hint
// and every turn's end run, the dead-board check (a flood fill, never an
// enumeration of lines) and one round of fall, slide and refill plans.
#include <benchmark/benchmark.h>

#include <string>

#include "board/WX_GameJubbetSetter.h"
#include "board/WX_GamePlayDatas.h"
#include "board/WX_Jubbet_Checker.h"
#include "board/WX_NetworkDataChecker.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace {

// A busy stage: colours, obstacles, chocolate, cannons and a warp.
const char* kBoard =
    "01020304050601"
    "1c2336(1)1T2TT"
    "0102030405c0r0"
    "9-!3h0i0j0f0TD"
    "01020304050601"
    "$1%2@3#0d0q0p0"
    "0102030405XB06"
    "XA01020304XAXA"
    "XBXBXB0102XBXB";
const char* kBackground =
    "00000000000000"
    "00000000000000"
    "00004100000000"
    "00000000000000"
    "00000000000000"
    "00000000000000"
    "00000000000000"
    "00000000005100"
    "00000000000000";

WX_GAME Stage(std::string board, std::string bg = "") {
  WX_GAME g;
  g.game_level = "1";
  g.board_data = std::move(board);
  g.boardbg_data = std::move(bg);
  g.block_pool = "63";
  return g;
}

// A normal piece of colour 1 to 6.
void Piece(std::string& codes, int color) {
  codes += '0';
  codes += static_cast<char>('0' + color);
}

void Build(const std::string& board) {
  WX_NetworkDataChecker::SetMapData(Stage(board));
  for (auto& column : WX_GamePlayDatas::JubbetTile)
    for (auto& cell : column) WX_GameJubbetSetter::ApplyRules(cell);
}

// Colour (x + 3y) mod 6: no two neighbours share a colour, so there is no
// group and every start cell's flood runs; the repair then finds its cluster
// at the first cell. The dearest board for the check short of a dead one.
std::string NoGroupBoard() {
  std::string s;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 7; ++x) Piece(s, 1 + (x + 3 * y) % 6);
  return s;
}

void BM_DecodeStage(benchmark::State& state) {
  spdlog::set_level(spdlog::level::warn);
  const WX_GAME g = Stage(kBoard, kBackground);
  for (auto _ : state) {
    WX_NetworkDataChecker::SetMapData(g);
    WX_NetworkDataChecker::AddAvailableJubbet(g);
    benchmark::DoNotOptimize(WX_GamePlayDatas::JubbetTile[3][3]);
  }
}
BENCHMARK(BM_DecodeStage);

void BM_Check3MatchFullBoard(benchmark::State& state) {
  // Random full board: a group is usually found early, as in play.
  engine::Random::Seed(7);
  std::string s;
  for (int k = 0; k < 63; ++k) Piece(s, engine::Random::Range(1, 7));
  Build(s);
  WX_Jubbet_Checker checker;
  for (auto _ : state) benchmark::DoNotOptimize(checker.Check3MatchJubbet());
}
BENCHMARK(BM_Check3MatchFullBoard);

void BM_Check3MatchNoGroup(benchmark::State& state) {
  Build(NoGroupBoard());
  WX_Jubbet_Checker checker;
  if (checker.Check3MatchJubbet().size() > 2) state.SkipWithError("board has a group");
  for (auto _ : state) benchmark::DoNotOptimize(checker.Check3MatchJubbet());
}
BENCHMARK(BM_Check3MatchNoGroup);

void BM_DeadBoardCheck(benchmark::State& state) {
  // The repair makes the board live again, so every check starts from a
  // copy of the board without a group; the copy is timed too.
  Build(NoGroupBoard());
  const WX_GamePlayDatas::Grid noGroup = WX_GamePlayDatas::JubbetTile;
  WX_Jubbet_Checker checker;
  for (auto _ : state) {
    WX_GamePlayDatas::JubbetTile = noGroup;
    benchmark::DoNotOptimize(checker.CheckNoMatchJubbet());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DeadBoardCheck);

void BM_FallSlideRefillPlan(benchmark::State& state) {
  // A line of seven cleared across the middle, holes beside blockers.
  std::string s;
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 7; ++x) {
      if (y == 4) s += "XB";
      else if (y == 3 && x % 3 == 1) s += "c0";
      else if (y == 2 && x % 3 == 1) s += "XB";
      else if (y == 8 && x > 3) s += "XB";
      else Piece(s, 1 + (x + y) % 6);
    }
  Build(s);
  WX_Jubbet_Checker checker;
  for (auto _ : state) {
    benchmark::DoNotOptimize(checker.CheckMoveDown());
    benchmark::DoNotOptimize(checker.CheckMoveIceCreamDown());
    benchmark::DoNotOptimize(checker.CheckMoveDiagonal());
    benchmark::DoNotOptimize(checker.CheckAddJubbet());
  }
}
BENCHMARK(BM_FallSlideRefillPlan);

}  // namespace

BENCHMARK_MAIN();
