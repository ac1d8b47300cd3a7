#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the main job need.
# Quiet and quick when everything is already there; run as root.
set -euo pipefail
packages=(
  cmake ninja-build g++ ccache pkg-config clang
  qt6-base-dev libqt6sql6-odbc libmuparser-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev libcairo2-dev libxkbcommon-dev libxtst-dev x11-xkb-utils
  fonts-dejavu-core xvfb xauth libgl1-mesa-dri libglx-mesa0
  libchm-dev fp-utils
  spacenavd libspnav-dev
  unixodbc unixodbc-dev libsqliteodbc odbc-postgresql postgresql sqlite3 libqt6sql6-sqlite
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  if ! apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null; then
    apt-get update -qq >/dev/null
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
fi
