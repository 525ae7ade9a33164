#!/usr/bin/env bash
# The game ends, keeping its saves, when the X display it draws on goes away
# under it (a session closed, a remote display dropped), where Xlib's own
# exit used to leave it spinning for ever: `display_loss.sh WOBBLIX`.
# Needs Xvfb (scripts/setup.sh installs it); without it the test is skipped.
set -u
bin=$1
command -v Xvfb >/dev/null || { echo "Xvfb is not installed: skipped"; exit 77; }
work=$(mktemp -d)
xvfb="" game=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; sed 's/^/  game: /' "$work/game.log" | tail -20; exit 1; }

Xvfb -displayfd 3 -screen 0 640x960x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: skipped"; exit 77; }
export DISPLAY=:$(head -n1 "$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_CACHE_HOME=$work/cache

# A stage in a window, played until its board is up.
"$bin" --data-dir "$work/data" --stage 5 --log-level info >"$work/game.log" 2>&1 &
game=$!
for _ in $(seq 300); do grep -q "stage 5 requested" "$work/game.log" 2>/dev/null && break; sleep 0.1; done
sleep 3
kill -0 "$game" 2>/dev/null || fail "the game ended before its display went"

kill "$xvfb"
wait "$xvfb" 2>/dev/null
xvfb=""
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "still running 5 s after its display went"
wait "$game"
rc=$?
game=""
[ "$rc" -eq 1 ] || fail "ended with status $rc, not 1"
grep -q "the display is gone" "$work/game.log" || fail "no word of the lost display in the log"

# What it saved is there: the store was closed whole, and the next start
# opens it without a word of damage, a lock left behind or lost progress.
[ -s "$work/data/wobblix.db" ] || fail "no store in the data folder"
[ -e "$work/data/wobblix.db-wal" ] && fail "the store was left open (its write-ahead log is still there)"
env -u DISPLAY SDL_VIDEODRIVER=dummy "$bin" --headless --data-dir "$work/data" --frames 5 --log-level info >"$work/again.log" 2>&1 ||
  { sed "s/^/  next: /" "$work/again.log" | tail -30; fail "the next start failed"; }
grep -iE "store database|progress|damaged" "$work/again.log" && fail "the next start did not find the store as it was left"
echo "ended within 5 s of its display, status 1, saves kept"
