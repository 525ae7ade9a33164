#!/usr/bin/env bash
# Builds the game and starts it in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
wx_install_packages
cmake --preset release >/dev/null
cmake --build --preset release -j "$(wx_jobs)" --target wobblix
exec ./build/release/wobblix "$@"
