#!/usr/bin/env bash
# Resident memory of a long session in a real X window:
# `bench/window_session.sh [build dir] [minutes] [speed] [pictures dir]`.
# Under Xvfb the game plays a scripted session (`--input`; a window then steps
# 1/60 s frames at the clock's pace, so the script is the same moments of game
# time as headless) of `minutes` of game time, 30 by default, `speed` times
# faster than the clock (`--speed`, 10 by default: 30 minutes in 3), in cycles of
# six minutes: the map's settings and its coin, jewel and lives shops opened
# and closed, a stage entered from its node's popup, left at rest (its hint
# wobbles), three lines drawn across the board (the first cycle's first one
# matches; the others clear where their colours happen to), paused and
# continued (the second cycle retries the stage instead: the map with its
# popup, Play again), paused and quit, then the map at rest. The player's
# interstitial ads are off (a settings.json in its data folder), so that no
# ad is up where the script taps. The
# resident set is sampled every minute of game time; the summary gives the peak within a
# stage and the growth after the first five minutes. With a pictures dir,
# the window is also saved at the steps of the first two cycles and in the
# stages of the others.
set -euo pipefail
build=${1:-build/release}
minutes=${2:-30}
speed=${3:-10}
shots=${4:-}
source "$(dirname "$0")/window_common.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT

cycle=21600  # frames: six minutes
first=600    # the map settles first
frames=$((minutes * 3600))
# The session, by frame. Design points: origin at the screen's centre, y up.
awk -v frames="$frames" -v cycle="$cycle" -v first="$first" '
function tap(f, x, y) { if (f < frames) { print f, "down", x, y; print f + 2, "up", x, y } }
function key(f, k) { if (f < frames) print f, "key", k }
function line(f, i, j, k) {  # cells (i, j) to (i + 2, j) of the 7x9 board, along a row
  if (f >= frames) return
  print f, "down", -238 + 79 * i, 302 - 79 * j
  for (k = 1; k <= 2; ++k) print f + 6 * k, "move", -238 + 79 * (i + k), 302 - 79 * j
  print f + 14, "up", -238 + 79 * (i + 2), 302 - 79 * j
}
BEGIN {
  # Stages 21 and 20 where the map opens at the frontier; once 20 has been
  # played the map comes back to its chapter: 19, 16, 20 there.
  split("-120 -256 64 -360 -60 252 -100 42 60 252", node)
  for (n = 0; first + n * cycle < frames; ++n) {
    c = first + n * cycle
    tap(c, 286, 430); tap(c + 300, 232, 248)          # settings, closed by its cross
    tap(c + 600, 70, 430); key(c + 1200, "Escape")    # coin shop
    tap(c + 1500, 224, 430); key(c + 2100, "Escape")  # jewel shop
    tap(c + 2400, -140, 430); key(c + 3000, "Escape") # lives shop
    k = n < 5 ? n : 2 + n % 3
    tap(c + 3300, node[2 * k + 1], node[2 * k + 2])   # a stage node: its popup
    tap(c + 3600, 0, -310)                            # Play
    line(c + 7500, 2, 0); line(c + 7800, 0, 7); line(c + 8100, 4, 5)
    key(c + 9000, "Escape")                           # paused
    if (n == 1) { tap(c + 9600, -125, -216); tap(c + 10200, 0, -310) }  # Retry, Play
    else tap(c + 9600, 0, -104)                       # Continue
    key(c + 13000, "Escape"); tap(c + 13600, 128, -216)  # Quit: the map again
  }
}' >"$work/session.txt"
# Within a stage from 3600 to 13600 frames into a cycle.
phase() { awk -v m="$1" -v c="$cycle" -v f="$first" 'BEGIN {
  t = m * 3600 - f; p = t % c; print (t >= 0 && p >= 3900 && p < 13600) ? "stage" : "map" }'; }

start_xvfb
describe_machine
prepare_player "$build" "$work/player"
echo '{"services": {"ads": {"interstitials_loaded": false}}}' >"$work/player/settings.json"
shotArgs=()
if [ -n "$shots" ]; then
  mkdir -p "$shots"
  for f in 300 900 1800 2700 3200 3500 4500 7510 7700 8300 9300 9900 13300 13900 \
           $((cycle + 3500)) $((cycle + 9900)) $((cycle + 10800)) $((cycle + 13900)) \
           $((2 * cycle + 5000)) $((3 * cycle + 5000)) $((4 * cycle + 3500)) $((4 * cycle + 5000)) \
           $((4 * cycle + 13900)); do
    [ $((first + f)) -le "$frames" ] && shotArgs+=(--screenshot-at "$((first + f)):$shots/frame$((first + f)).png")
  done
fi
"$build/wobblix" --data-dir "$work/player" --seed 1 --clock 2026-01-05T12:00:00 --input "$work/session.txt" \
  --speed "$speed" --frames $((frames + 1)) "${shotArgs[@]}" >"$work/game.log" 2>&1 &
pid=$!
start=$(date +%s.%N)
echo "minute  phase  resident MiB"
: >"$work/samples"
for m in $(seq 1 "$minutes"); do
  sleep "$(awk -v s="$start" -v m="$m" -v k="$speed" -v now="$(date +%s.%N)" 'BEGIN {
    d = s + 60 * m / k - now; print (d > 0 ? d : 0) }')"
  kill -0 $pid 2>/dev/null || break
  r=$(rss_mib $pid)
  hwm=$(hwm_mib $pid)
  p=$(phase "$m")
  printf '%6d  %-5s  %s\n' "$m" "$p" "$r"
  echo "$m $p $r" >>"$work/samples"
done
wait $pid || echo "the game ended with $?"
grep -m1 -o 'drawing .*' "$work/game.log" | sed 's/^/game: /' || true
echo "wall time $(awk -v s="$start" -v now="$(date +%s.%N)" 'BEGIN {printf "%.0f", now - s}') s for $((minutes * 60)) s of game time at --speed $speed; peak resident ${hwm:-?} MiB"
awk '
  $2 == "stage" && $3 > stage { stage = $3 }
  $1 == 5 { base = $3 }
  $1 > 5 && $3 > late { late = $3 }
  END {
    printf "peak sampled in a stage: %.1f MiB\n", stage
    if (base > 0 && late > 0) printf "after minute 5 (%.1f MiB): at most %.1f MiB, %+.1f %%\n", base, late, (late - base) * 100 / base
  }' "$work/samples"
