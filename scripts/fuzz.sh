#!/usr/bin/env bash
# Builds a fuzz target with clang and libFuzzer and runs it for the given
# number of seconds (default 30), starting from its seed corpus in
# fuzz/corpus/<name> and keeping what it finds in <build>/corpus/<name>.
#   scripts/fuzz.sh [target] [seconds]     target: fuzz_ini (default),
#                                          fuzz_key_text, fuzz_layer_text,
#                                          fuzz_hotkeys_ini, fuzz_colors,
#                                          fuzz_plot_settings, fuzz_file_formats,
#                                          fuzz_toolbar_layout,
#                                          fuzz_odbc_data_source
#   scripts/fuzz.sh [seconds]              fuzz_ini, as before
# KVAUX_FUZZ_BUILD names the build folder (default build-fuzz), so several
# people can fuzz at once; extra arguments after the seconds go to libFuzzer.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KVAUX_FUZZ_BUILD:-$root/build-fuzz}
target=fuzz_ini
if [[ $# -gt 0 && ! $1 =~ ^[0-9]+$ ]]; then
  target=$1
  shift
fi
seconds=${1:-30}
[[ $# -gt 0 ]] && shift
corpus=${target#fuzz_}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DBUILD_TESTING=OFF "${launcher[@]}" >/dev/null
fi
cmake --build "$build" --target "$target" -- -j2
mkdir -p "$build/corpus/$corpus"
cd "$build"
"./fuzz/$target" -max_total_time="$seconds" -max_len=4096 "$@" "$build/corpus/$corpus" "$root/fuzz/corpus/$corpus"
