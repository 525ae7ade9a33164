#!/usr/bin/env bash
# Start to the first frame: `bench/start.sh [build dir] [runs] [window]`.
# Headless by default; with `window` the game opens a real X window under a
# display of its own (Xvfb, see window_common.sh), so the run includes the
# child process that asks which renderer a window gets, the window and its
# first frame on screen; the probe's own wall time (its fork to its end, from
# strace when installed) is given beside it.
# Cold runs begin with an empty raster cache, warm runs reuse the one the
# first run filled. Prints the median wall and CPU (user + system, the probe
# included) seconds; the data folder is made once beforehand, so no run pays
# for creating it.
set -euo pipefail
build=${1:-build/release}
runs=${2:-7}
mode=${3:-headless}
bin=$build/wobblix
work=$(mktemp -d)
args=(--frames 1 --data-dir "$work/data")
if [ "$mode" = window ]; then
  source "$(dirname "$0")/window_common.sh"
  trap 'stop_xvfb; rm -rf "$work"' EXIT
  start_xvfb
  describe_machine
else
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
  trap 'rm -rf "$work"' EXIT
  args+=(--headless)
fi
export XDG_CACHE_HOME=$work/cache
"$bin" "${args[@]}" >/dev/null 2>&1

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
# The probe: from the fork of the renderer's child to that child's exit.
probe_seconds() {
  strace -f --seccomp-bpf -qq -ttt -e trace=clone,clone3,fork,vfork,exit_group -o "$work/trace" \
    "$bin" "${args[@]}" >/dev/null 2>&1 || true
  awk '
    / (clone|clone3|fork|vfork)\(/ && !/CLONE_THREAD/ && !seen && $NF ~ /^[0-9]+$/ { child = $NF; start = $2; seen = 1 }
    seen && $1 == child && /exit_group/ { printf "%.3f\n", $2 - start; exit }' "$work/trace"
}
measure() {  # $1: cold or warm
  : >"$work/wall"; : >"$work/cpu"; : >"$work/probe"
  for _ in $(seq "$runs"); do
    [ "$1" = cold ] && rm -rf "$XDG_CACHE_HOME"
    /usr/bin/time -f "%e %U %S" -o "$work/t" "$bin" "${args[@]}" >/dev/null 2>&1
    read -r e u s <"$work/t"
    echo "$e" >>"$work/wall"
    echo "$u $s" | awk '{print $1 + $2}' >>"$work/cpu"
    if [ "$mode" = window ] && command -v strace >/dev/null; then
      [ "$1" = cold ] && rm -rf "$XDG_CACHE_HOME"
      probe_seconds >>"$work/probe"
    fi
  done
  local probe=""
  [ -s "$work/probe" ] && probe=", renderer probe $(median <"$work/probe") s"
  echo "$mode $1: wall $(median <"$work/wall") s, CPU $(median <"$work/cpu") s$probe (median of $runs)"
}
measure cold
"$bin" "${args[@]}" >/dev/null 2>&1
measure warm
