// module: platform/stores
// Cost of a preference flush: every Save() is one SQLite transaction in WAL
// mode with synchronous=FULL, so the figure is mostly one fsync.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/stores/PlayerPrefs.h"
#include "platform/stores/SaveStore.h"
#include "platform/stores/TempDataDir.h"

static void BM_PrefsWriteOneKeyAndSave(benchmark::State& state) {
  TempDataDir dir;
  int i = 0;
  for (auto _ : state) {
    // The counter rises before each write, so no iteration stores the value that is already there.
    engine::PlayerPrefs::SetInt("StarCountGuest_1", ++i);
    if (!engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_PrefsWriteOneKeyAndSave)->Unit(benchmark::kMicrosecond);

static void BM_PrefsWriteHundredKeysAndSave(benchmark::State& state) {
  TempDataDir dir;
  std::vector<std::string> keys;
  // The key strings are built before the timed loop, so their allocation stays out of the figure.
  for (int k = 0; k < 100; ++k) keys.push_back("StarCountGuest_" + std::to_string(k));
  int i = 0;
  for (auto _ : state) {
    ++i;
    // All hundred keys change before the one Save, so this measures a batch in a single flush.
    for (const auto& k : keys) engine::PlayerPrefs::SetInt(k, i);
    if (!engine::PlayerPrefs::Save()) state.SkipWithError("save failed");
  }
  // Items are keys, not flushes: 20 iterations report 2000 items.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PrefsWriteHundredKeysAndSave)->Unit(benchmark::kMicrosecond);

static void BM_SaveStoreSealedWrite(benchmark::State& state) {
  TempDataDir dir;
  int i = 0;
  for (auto _ : state) {
    // Here the write itself reports success; the loop makes no separate flush call.
    if (!engine::SaveStore::Save("HeartManagerHeartCountGuest?encrypt=true", ++i)) state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveStoreSealedWrite)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
