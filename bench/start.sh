#!/usr/bin/env bash
# Start to the first frame, headless: `bench/start.sh [build dir] [runs]`.
# Cold runs begin with an empty raster cache, warm runs reuse the one the
# first run filled. Prints the median wall and CPU (user + system) seconds;
# the data folder is made once beforehand, so no run pays for creating it.
set -euo pipefail
build=${1:-build/release}
runs=${2:-7}
bin=$build/wobblix
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache
"$bin" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
measure() {  # $1: cold or warm
  : >"$work/wall"; : >"$work/cpu"
  for _ in $(seq "$runs"); do
    [ "$1" = cold ] && rm -rf "$XDG_CACHE_HOME"
    /usr/bin/time -f "%e %U %S" -o "$work/t" "$bin" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1
    read -r e u s <"$work/t"
    echo "$e" >>"$work/wall"
    echo "$u $s" | awk '{print $1 + $2}' >>"$work/cpu"
  done
  echo "$1: wall $(median <"$work/wall") s, CPU $(median <"$work/cpu") s (median of $runs)"
}
measure cold
"$bin" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1
measure warm
