// Start-up of the hotkey store: KVAux_HotkeysInitFromPath on a HOTKEYS.INI of
// 10 schemes that bind every command (a quarter of them twice), as the first
// call of a fresh process (the host's real case), with the file already
// parsed by an earlier call and freshly rewritten by another program.
#include <kvaux/kvaux.hpp>

#include <benchmark/benchmark.h>

#include <string>

#include "first_call.h"
#include "hotkey_file.h"

namespace {

using kvaux::bench::HotkeyFile;

void hotkeysInit(const char* folder) {
  std::list<HotkeyBinding> bindings;
  KVAux_HotkeysInitFromPath(folder, &bindings);
}

void InitFromPathFirstCallInFreshProcess(benchmark::State& state) {
  HotkeyFile file;
  kvaux::bench::measureFirstCalls(state, file.folder());
}
BENCHMARK(InitFromPathFirstCallInFreshProcess)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

void InitFromPathCached(benchmark::State& state) {
  HotkeyFile file;
  const std::string folder = file.folder();
  std::list<HotkeyBinding> bindings;
  for (auto _ : state) {
    KVAux_HotkeysInitFromPath(folder.c_str(), &bindings);
    benchmark::DoNotOptimize(bindings.size());
  }
}
BENCHMARK(InitFromPathCached)->Unit(benchmark::kMicrosecond);

void InitFromPathRewritten(benchmark::State& state) {
  HotkeyFile file;
  const std::string folder = file.folder();
  std::list<HotkeyBinding> bindings;
  int generation = 0;
  for (auto _ : state) {
    state.PauseTiming();
    file.rewrite(++generation);
    state.ResumeTiming();
    KVAux_HotkeysInitFromPath(folder.c_str(), &bindings);
    benchmark::DoNotOptimize(bindings.size());
  }
}
BENCHMARK(InitFromPathRewritten)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return kvaux::bench::firstCallMain(argc, argv, hotkeysInit); }
