#!/usr/bin/env bash
# Builds the INI parser fuzz target with clang and libFuzzer in build-fuzz
# and runs it for the given number of seconds (default 30), starting from
# the seed corpus and keeping what it finds in build-fuzz/corpus/ini.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
seconds=${1:-30}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target fuzz_ini -- -j2
mkdir -p "$build/corpus/ini"
cd "$build"
./fuzz/fuzz_ini -max_total_time="$seconds" -max_len=4096 "$build/corpus/ini" "$root/fuzz/corpus/ini"
