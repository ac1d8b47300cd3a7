// The host's start-up call for colours: KVAux_ColorsInitFromPath on a
// COLORS.INI with the five built-in schemes and twenty user schemes, warm
// in a loop and as the first call of a fresh process (the host's real case:
// CPU time and page faults of that one call, measured in a child process).
#include <benchmark/benchmark.h>
#include <kvaux/kvaux.h>

#include <filesystem>

#include "color_file_sample.h"
#include "colors/color_file.h"
#include "colors/color_store.h"
#include "first_call.h"
#include "platform/ini_document.h"

namespace {

using kvaux::bench::sampleFile;
using kvaux::bench::sampleFolder;

void colorsInit(const char* folder) {
  SchemePalette host{};
  KVAux_ColorsInitFromPath(folder, &host);
}

void BM_ColorsInitFirstCallInFreshProcess(benchmark::State& state) {
  const std::filesystem::path folder = sampleFolder();
  kvaux::bench::measureFirstCalls(state, folder.string());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ColorsInitFirstCallInFreshProcess)->UseManualTime()->Iterations(20)->Unit(benchmark::kMicrosecond);

void BM_ColorsInitFromPath(benchmark::State& state) {
  const std::filesystem::path folder = sampleFolder();
  SchemePalette host{};
  for (auto _ : state) {
    // Each load appends its schemes, as the host's one call at start-up does
    // to an empty store.
    state.PauseTiming();
    kvaux::colorStore() = kvaux::ColorStore{};
    state.ResumeTiming();
    benchmark::DoNotOptimize(KVAux_ColorsInitFromPath(folder.c_str(), &host));
  }
  state.counters["schemes"] = double(kvaux::colorStore().schemeCount());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ColorsInitFromPath)->Unit(benchmark::kMicrosecond);

// The two halves of a load: parsing the text, and reading the schemes,
// settings and maps out of the parsed file.
void BM_ParseColorFile(benchmark::State& state) {
  const std::string text = kvaux::colorFileText(sampleFile());
  for (auto _ : state) benchmark::DoNotOptimize(kvaux::profile::IniDocument::parse(text));
}
BENCHMARK(BM_ParseColorFile)->Unit(benchmark::kMicrosecond);

void BM_ReadColorFile(benchmark::State& state) {
  const auto doc = kvaux::profile::IniDocument::parse(kvaux::colorFileText(sampleFile()));
  for (auto _ : state) benchmark::DoNotOptimize(kvaux::readColorFile(doc));
}
BENCHMARK(BM_ReadColorFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return kvaux::bench::firstCallMain(argc, argv, colorsInit); }
