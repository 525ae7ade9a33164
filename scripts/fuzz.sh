#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz/ with clang in build/fuzz and
# runs them side by side for a bounded time, each from its seed corpus (new
# inputs go to a scratch folder, not into the project). An input that breaks a target
# is kept under build/fuzz/artifacts/<target>/; copy it into tests/fuzz/<target>/
# and the normal build replays it from then on.
#   scripts/fuzz.sh [SECONDS_EACH] [TARGET...]     (default 15 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

secs=${1:-15}
shift || true
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is not installed; skipped"
  exit 0
fi

args=(-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1
      -DWOBBLIX_FUZZ=ON -DWOBBLIX_BENCH=OFF -DWOBBLIX_WERROR=OFF)
command -v ccache >/dev/null 2>&1 && args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build/fuzz "${args[@]}" >/dev/null
cmake --build build/fuzz --target fuzz_targets -j "$(wx_jobs)" >/dev/null

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/*.cpp; do
    head -1 "$f" | grep -q '^// *module:' && targets+=("$(basename "$f" .cpp)")
  done
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy WOBBLIX_ASSETS="$PWD/assets"
# All at once: each is one process, and the whole stays within SECONDS_EACH.
run() {
  local t=$1 scratch artifacts="build/fuzz/artifacts/$1/" log="build/fuzz/$1.log"
  scratch=$(mktemp -d)
  mkdir -p "$artifacts"
  local rc=0
  "build/fuzz/fuzz_$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$artifacts" "$scratch" "tests/fuzz/$t" >"$log" 2>&1 || rc=$?
  rm -rf "$scratch"
  return $rc
}
pids=()
for t in "${targets[@]}"; do
  run "$t" &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  log="build/fuzz/$t.log"
  if wait "${pids[$i]}"; then
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    printf 'fuzz %-14s ok  %8s exec/s  %10s runs  %s s\n' "$t" "$rate" "$runs" "$secs"
  else
    printf 'fuzz %-14s FAILED; the input is in build/fuzz/artifacts/%s/\n' "$t" "$t"
    grep -E 'ERROR|SUMMARY|fuzz property|Test unit written' "$log" | head -8 || true
    failed=1
  fi
done
exit $failed
