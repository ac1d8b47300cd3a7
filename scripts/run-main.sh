#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job: the stand-in host
# "kelvane" from its sample program folder (build/sample). With a display it
# opens its window of commands; without one it renders every dialog of the
# library to PNG and says where the index page is.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build=${KVAUX_BUILD_DIR:-$root/build}
sample="$build/sample"
cd "$sample"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec ./kelvane
fi
./kelvane --gallery "$build/gallery"
echo "Dialog gallery: $build/gallery/index.html"
