#!/usr/bin/env bash
# Builds the game and runs every test, then each fuzz target for a bounded
# time. --sanitize builds with ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

preset=debug
for a in "$@"; do
  case "$a" in
    --sanitize) preset=asan ;;
    -h|--help) echo "usage: ./test.sh [--sanitize]"; exit 0 ;;
    *) echo "unknown option: $a"; exit 2 ;;
  esac
done

wx_install_packages
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(wx_jobs)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset "$preset" -j "$(wx_jobs)"
# The fuzz targets side by side for 15 s, built by clang in a folder of their own.
scripts/fuzz.sh 15
