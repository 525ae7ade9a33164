#!/usr/bin/env bash
# A session logged in with many friends: `bench/friends.sh [build dir] [friends] [stages]`.
# Writes a profile of that many friends (long names, a tenth who do not
# play, a picture every seventh), plays a session of the release bot with it
# (the map's friend board, the pickers asking every friend, the message
# center full of their answers) and prints the bot's frame times and the
# peak resident set of /usr/bin/time -v.
set -euo pipefail
build=${1:-build/release}
friends=${2:-10000}
stages=${3:-6}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
src=$(cd "$(dirname "$0")/.." && pwd)
cp "$src/tests/support/social/pics/ann.png" "$work/ann.png"
{
  printf '{"id": "100001", "name": "Robin Quill", "friends": [\n'
  for ((i = 1; i <= friends; i++)); do
    level=$((1 + (i * 7919) % 44))
    stars=$(printf '3,%.0s' $(seq 1 $((level > 1 ? level - 1 : 1))))
    extra=""
    ((i % 7 == 0)) && extra=', "picture": "ann.png"'
    ((i % 10 == 0)) && extra="$extra, \"plays\": false"
    sep=$([ "$i" -lt "$friends" ] && echo , || true)
    printf '  {"id": "%d", "name": "Friend Number %d Of A Rather Long List", "level": %d, "stars": [%s]%s}%s\n' \
      $((200000 + i)) "$i" "$level" "${stars%,}" "$extra" "$sep"
  done
  printf ']}\n'
} > "$work/friends.json"
cd "$src"
/usr/bin/time -v "$src/$build/tool_bot" --session "$stages" --friends "$work/friends.json" --seed 1 --quiet \
  --frame-times 2> "$work/time.txt" | grep -E "^(session|frames):|^  frame "
awk -F': ' '/Maximum resident/ {printf "peak %.1f MiB resident\n", $2 / 1024}' "$work/time.txt"
