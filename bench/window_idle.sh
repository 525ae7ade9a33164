#!/usr/bin/env bash
# The game at rest in a real X window: `bench/window_idle.sh [build dir] [runs]`.
# Under Xvfb (OpenGL there is Mesa's llvmpipe, on the CPU) the map and then
# stage 5 start, settle for 6 s, and the process's CPU over the next 10 s is
# printed as a share of one core, every thread together and the game's own
# thread alone, with the resident memory at the end. The player has played
# the first 30 stages (see window_common.sh), so no lesson or popup is up.
set -euo pipefail
build=${1:-build/release}
runs=${2:-3}
source "$(dirname "$0")/window_common.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
describe_machine
prepare_player "$build" "$work/player"
tick=$(getconf CLK_TCK)
pct() { awk -v t="$1" -v k="$tick" 'BEGIN {printf "%.2f", t * 100 / k / 10}'; }
for run in $(seq "$runs"); do
  for scene in map stage; do
    rm -rf "$work/data"
    cp -r "$work/player" "$work/data"
    args=()
    [ "$scene" = stage ] && args=(--stage 5)
    "$build/wobblix" --data-dir "$work/data" --seed 1 "${args[@]}" >"$work/game.log" 2>&1 &
    pid=$!
    sleep 6
    a=$(ticks_all $pid) m=$(ticks_main $pid)
    sleep 10
    b=$(ticks_all $pid) n=$(ticks_main $pid)
    rss=$(rss_mib $pid)
    kill $pid
    wait $pid 2>/dev/null || true
    [ "$run$scene" = 1map ] && sed -n 's/.*\] \(drawing .*\)/game: \1/p' "$work/game.log"
    echo "$scene at rest, run $run: $(pct $((b - a))) % of a core (own thread $(pct $((n - m))) %), resident $rss MiB"
  done
done
