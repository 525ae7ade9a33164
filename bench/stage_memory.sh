#!/usr/bin/env bash
# Peak resident memory of a stage, headless: `bench/stage_memory.sh [build dir] [stage] [frames]`.
# The figure is "Maximum resident set size" of /usr/bin/time -v, for a run
# that starts the stage straight away and plays its frames with no input.
set -euo pipefail
build=${1:-build/release}
stage=${2:-5}
frames=${3:-600}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME=$work/cache
"$build/wobblix" --headless --frames 1 --data-dir "$work/data" >/dev/null 2>&1  # a warm raster cache
/usr/bin/time -v "$build/wobblix" --headless --stage "$stage" --frames "$frames" --data-dir "$work/data" \
  2>&1 >/dev/null | awk -F': ' '/Maximum resident/ {printf "stage %s, %s frames: peak %.1f MiB resident\n", "'"$stage"'", "'"$frames"'", $2 / 1024}'
