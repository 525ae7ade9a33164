#!/usr/bin/env bash
# CPU the window build uses at rest: `bench/idle_cpu.sh [build dir] [wobblix args]`,
# for example `bench/idle_cpu.sh build/release --stage 5`. The game starts in
# a window (SDL's dummy video driver unless SDL_VIDEODRIVER says otherwise),
# settles for 6 s, and the process's user + system time over the next 10 s
# is printed. It counts every thread, the audio mixer's too.
set -eu
bin=${1:-build/release}/wobblix
[ $# -gt 0 ] && shift
d=$(mktemp -d)
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=dummy "$bin" --data-dir "$d" "$@" >/dev/null 2>&1 &
pid=$!
sleep 6
tick=$(getconf CLK_TCK)
a=$(awk '{print $14+$15}' /proc/$pid/stat)
sleep 10
b=$(awk '{print $14+$15}' /proc/$pid/stat)
kill $pid; wait $pid 2>/dev/null || true
rm -rf "$d"
echo "idle CPU over 10 s: $(( (b-a) * 1000 / tick )) ms ($(( (b-a) * 100 / tick / 10 )).$(( (b-a) * 1000 / tick / 10 % 10 )) % of one core)"
