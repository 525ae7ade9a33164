#!/usr/bin/env bash
# Regenerates assets/BLOCK_STAGES.md: a release build of the bot, then every
# block stage played by every block profile. Arguments go on to tool_bot
# (--runs N, --jobs N).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

wx_release_bot 4
args=("$@")
given() { [[ " ${args[*]} " == *" $1 "* ]]; }
given --runs || args+=(--runs 20)
given --seed || args+=(--seed 1)
given --jobs || args+=(--jobs 4)
time build/release/tool_bot --block "${args[@]}" --quiet --table assets/BLOCK_STAGES.md
