#!/usr/bin/env bash
# Shared set-up for play.sh, test.sh and the scripts: install the Debian
# packages the build needs (as root), or print the one line that would.
set -euo pipefail

WX_PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-dejavu-core fonts-wqy-microhei fonts-symbola libsdl2-mixer-dev
  libpugixml-dev nlohmann-json3-dev libtweeny-dev libsqlite3-dev libssl-dev zlib1g-dev
  libcurl4-openssl-dev libgif-dev libjpeg-dev libspdlog-dev libcli11-dev libgtest-dev libgmock-dev
  libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb
)

wx_missing_packages() {
  local missing=()
  for p in "${WX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

wx_install_packages() {
  local missing
  missing=$(wx_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "Missing Debian packages. Run:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

wx_jobs() {
  local n
  n=$(nproc 2>/dev/null || echo 4)
  echo "$n"
}

# For the bot's table scripts: a release build of the bot at -j $1, which
# then runs headless.
wx_release_bot() {
  wx_install_packages
  cmake --preset release >/dev/null
  cmake --build --preset release -j "$1" --target tool_bot
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
}
