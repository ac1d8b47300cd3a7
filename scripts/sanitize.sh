#!/usr/bin/env bash
# Builds the library, its tests and the fuzz targets with clang under
# AddressSanitizer and UBSan into build-sanitize/ (ccache when present) and
# runs them: every test once, each fuzz target for KVAUX_FUZZ_SECONDS
# (default 20). Leaks are reported except those of Qt, fontconfig, the X
# libraries and D-Bus (scripts/lsan.supp).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KVAUX_SANITIZE_BUILD_DIR:-$root/build-sanitize}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= -DKVAUX_SANITIZE=ON \
    -DKVAUX_FUZZ_SECONDS="${KVAUX_FUZZ_SECONDS:-20}" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
fi
cmake --build "$build" -- -j"$(nproc)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
