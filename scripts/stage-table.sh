#!/usr/bin/env bash
# Regenerates assets/STAGES.md: a release build of the bot, then every stage
# played by every profile, six runs at once. Arguments go on to tool_bot
# (--runs N, --jobs N, --stages LIST to try a few).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

wx_release_bot 6
# The defaults, unless given.
args=("$@")
given() { [[ " ${args[*]} " == *" $1 "* ]]; }
given --runs || args+=(--runs 50)
given --seed || args+=(--seed 1)
given --jobs || args+=(--jobs 6)
given --stages || args+=(--all)
time build/release/tool_bot "${args[@]}" --quiet --table assets/STAGES.md
