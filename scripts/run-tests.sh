#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: the suite in build/,
# then the same suite and the fuzz targets in the sanitizer tree
# (scripts/sanitize.sh). Arguments go to both ctest runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
ctest --test-dir "${KVAUX_BUILD_DIR:-$root/build}" --output-on-failure -j"$(nproc)" "$@"
"$root/scripts/sanitize.sh" "$@"
