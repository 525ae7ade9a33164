#!/usr/bin/env bash
# The game at rest in a real X window: `bench/window_idle.sh [build dir] [runs] [social]`.
# Under Xvfb (OpenGL there is Mesa's llvmpipe, on the CPU) each screen is
# reached, left to settle, and the process's CPU over the next 10 s is
# printed as a share of one core, every thread together and the game's own
# thread alone, with the resident memory at the end. The player has played
# the first 30 stages (see window_common.sh), so no lesson is up.
#
# Guest play: the map and stage 5, each settled for 6 s.
# social: logged in with tests/support/social/friends.json, a player whose
# map opens with the day's popups: the prize wheel (its free spin), then
# the daily bonus, the invite-friends popup, the map, and the message
# center opened from it. The daily bonus is not measured: it hands out the
# day's gift and closes itself 3 s after it opens, so it never rests, and
# 10 s from 3 s after the wheel closed are the invite popup growing in and
# resting. Each is reached by real pointer taps on the
# display (x_tap.py, 3 s apart, from 12 s in), so the game runs its
# ordinary event loop, and is settled for 3 s after its last tap. The
# popups follow the real day: the wheel, bonus and invite popups show on a
# day the player has not opened the map yet, which a fresh copy of the
# prepared player never has.
set -euo pipefail
build=${1:-build/release}
runs=${2:-3}
mode=${3:-guest}
source "$(dirname "$0")/window_common.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
describe_machine
friends=()
if [ "$mode" = social ]; then
  need python3 python3
  friends=(--friends "$(cd "$(dirname "$0")/.." && pwd)/tests/support/social/friends.json")
  prepare_player "$build" "$work/player" "${friends[@]}"
else
  prepare_player "$build" "$work/player"
fi
tick=$(getconf CLK_TCK)
pct() { awk -v t="$1" -v k="$tick" 'BEGIN {printf "%.2f", t * 100 / k / 10}'; }
# The taps that lead to each screen, in screen pixels (the window sits at 0,0).
taps_for() {
  case "$1" in
    wheel) ;;
    invite) printf '590 70\n80 118\n' ;;
    map) printf '590 70\n80 118\n590 88\n' ;;
    messages) printf '590 70\n80 118\n590 88\n80 118\n' ;;
  esac
}
screens=(map stage)
[ "$mode" = social ] && screens=(wheel invite map messages)
for run in $(seq "$runs"); do
  for scene in "${screens[@]}"; do
    rm -rf "$work/data"
    cp -r "$work/player" "$work/data"
    args=()
    [ "$scene" = stage ] && args=(--stage 5)
    "$build/wobblix" --data-dir "$work/data" --seed 1 "${args[@]}" "${friends[@]}" >"$work/game.log" 2>&1 &
    pid=$!
    if [ "$mode" = social ]; then
      sleep 12
      while read -r x y; do
        python3 "$(dirname "$0")/x_tap.py" "$x" "$y"
        sleep 3
      done < <(taps_for "$scene")
    else
      sleep 6
    fi
    a=$(ticks_all $pid) m=$(ticks_main $pid)
    sleep 10
    b=$(ticks_all $pid) n=$(ticks_main $pid)
    rss=$(rss_mib $pid)
    kill $pid
    wait $pid 2>/dev/null || true
    [ "$run" = 1 ] && [ "$scene" = "${screens[0]}" ] && sed -n 's/.*\] \(drawing .*\)/game: \1/p' "$work/game.log"
    echo "$scene at rest, run $run: $(pct $((b - a))) % of a core (own thread $(pct $((n - m))) %), resident $rss MiB, load $(cut -d' ' -f1 /proc/loadavg)"
  done
done
