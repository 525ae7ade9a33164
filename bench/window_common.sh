# Sourced by the window benchmarks. A virtual X display of the run's own
# (Xvfb, where Mesa draws OpenGL in software with llvmpipe), the game told to
# use it, a player past the first lessons, and what /proc says of a process.
# Needs Xvfb (Debian: xvfb); glxinfo (mesa-utils) to name the GL renderer.

need() { command -v "$1" >/dev/null || { echo "$(basename "$0") needs $1 (Debian package $2)" >&2; exit 2; }; }

# An X display of 640x960, the game's window size, so the window sits at 0,0.
start_xvfb() {
  need Xvfb xvfb
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 640x960x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start (see $work/xvfb.log)" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
}

stop_xvfb() { [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null; wait "${xvfb_pid:-}" 2>/dev/null || true; }

describe_machine() {
  echo "machine: $(nproc) CPUs, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n1), load $(cut -d' ' -f1-3 /proc/loadavg)"
  if command -v glxinfo >/dev/null; then
    echo "GL on the display: $(glxinfo -B 2>/dev/null | sed -n 's/^OpenGL renderer string: //p')"
  fi
}

# A player past the first stages and their lessons, on the map with no popup
# waiting: the session bot plays 30 stages, then the map's new-chapter popup
# is closed once. $1: build dir, $2: the data folder to make. With
# `--friends FILE` after them the bot plays logged in, and the map is left
# as the session ends (its popups are the real day's, see window_idle.sh).
prepare_player() {
  local build=$1 data=$2
  shift 2
  SDL_VIDEODRIVER=dummy "$build/tool_bot" --session 30 --data-dir "$data" --quiet "$@" >/dev/null 2>&1
  [ $# -gt 0 ] && return
  printf '400 down 0 -165\n402 up 0 -165\n' >"$work/continue.txt"
  SDL_VIDEODRIVER=dummy "$build/wobblix" --headless --data-dir "$data" --frames 700 --input "$work/continue.txt" >/dev/null 2>&1
}

ticks_all() { awk '{print $14 + $15}' "/proc/$1/stat"; }            # every thread, ended ones too
ticks_main() { awk '{print $14 + $15}' "/proc/$1/task/$1/stat"; }   # the game's own thread
rss_mib() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
hwm_mib() { awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$1/status"; }
