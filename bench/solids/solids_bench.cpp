// Open and OK of the solid-model import dialogs through their exports, warm:
// the application exists and each dialog has been shown once before timing.
#include <kvaux/kvaux.hpp>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ok_driver.h"

namespace {

// The names run from "Configuration 0" to "Configuration n-1" in UTF-16, with the number taken
// from QString::number.
std::vector<std::u16string> configurationNames(int count) {
  std::vector<std::u16string> names;
  for (int i = 0; i < count; ++i) names.push_back(u"Configuration " + std::u16string(QString::number(i).toStdU16String()));
  return names;
}

void ConfigListOpenAndOk(benchmark::State& state) {
  const std::vector<std::u16string> names = configurationNames(static_cast<int>(state.range(0)));
  std::vector<int32_t> chosen;
  // This is an untimed warm-up and a check in one. A chooser ended with OK must leave chosen as
  // exactly {1}, the position of the preselected "Configuration 1" in names.
  KVAux_GetConfigList(&names, &chosen, u"Configuration 1");
  if (chosen != std::vector<int32_t>{1}) state.SkipWithError("the chooser did not end with OK");
  for (auto _ : state) benchmark::DoNotOptimize(KVAux_GetConfigList(&names, &chosen, u"Configuration 1"));
}
// Five names against 1000, to show the cost of a long list.
BENCHMARK(ConfigListOpenAndOk)->Arg(5)->Arg(1000)->Unit(benchmark::kMillisecond);

void ReadSolidworksOpenAndOk(benchmark::State& state) {
  ReadOptionsRecord record{};
  // The three tolerances share one value; every other field stays zero from the {} initialiser.
  record.projectionTolerance = record.repairTolerance = record.trimBodyEdge = 0.0004;
  if (KVAux_nGetReadSolidworks(&record) != 1) state.SkipWithError("the dialog did not end with OK");
  for (auto _ : state) benchmark::DoNotOptimize(KVAux_nGetReadSolidworks(&record));
}
BENCHMARK(ReadSolidworksOpenAndOk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return kvaux::bench::runOkDrivenBenchmarks(argc, argv); }
