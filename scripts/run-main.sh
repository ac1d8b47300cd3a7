#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
build=${KVAUX_BUILD_DIR:-$root/build}
echo "libkvaux.so exports:"
nm -D --defined-only "$build/src/libkvaux.so" | awk '{print $3}' | c++filt | sort
