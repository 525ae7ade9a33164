#!/usr/bin/env bash
# The window's first frame: `bench/window_first_frame.sh [build dir] [runs]`.
# Under a display of its own (Xvfb, see window_common.sh) the game starts
# `runs` times cold (no raster cache, nothing remembered of the display's
# renderer) and `runs` times warm (what the first run left), and
# first_frame.py reports, from the process's start, when its window was
# mapped, when it was first drawn into (the first present: the start cover)
# and when it first showed anything but black; the medians are printed.
set -euo pipefail
build=${1:-build/release}
runs=${2:-7}
source "$(dirname "$0")/window_common.sh"
need python3 python3
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
describe_machine
export XDG_CACHE_HOME=$work/cache
bin=$build/wobblix
probe=$(dirname "$0")/first_frame.py
"$bin" --data-dir "$work/data" --frames 1 >/dev/null 2>&1  # the data folder, made once

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
measure() {  # $1: cold or warm
  : >"$work/times"
  for _ in $(seq "$runs"); do
    [ "$1" = cold ] && rm -rf "$XDG_CACHE_HOME"
    python3 "$probe" -- "$bin" --data-dir "$work/data" >>"$work/times"
  done
  local m p c
  m=$(awk '{print $2}' "$work/times" | median)
  p=$(awk '{print $6}' "$work/times" | median)
  c=$(awk '{print $10}' "$work/times" | median)
  echo "window $1: mapped $m ms, first present $p ms, first colour $c ms (median of $runs, load $(cut -d' ' -f1 /proc/loadavg))"
}
measure cold
python3 "$probe" -- "$bin" --data-dir "$work/data" >/dev/null
measure warm
