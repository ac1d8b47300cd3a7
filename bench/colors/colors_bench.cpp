// The host's start-up call for colours: KVAux_ColorsInitFromPath on a
// COLORS.INI with the five built-in schemes and twenty user schemes, warm
// in a loop and as the first call of a fresh process (the host's real case:
// CPU time and page faults of that one call, measured in a child process).
#include <benchmark/benchmark.h>
#include <kvaux/kvaux.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "color_file_sample.h"
#include "colors/color_file.h"
#include "colors/color_store.h"
#include "platform/ini_document.h"

namespace {

using kvaux::bench::sampleFile;
using kvaux::bench::sampleFolder;

constexpr const char* kFirstCallFlag = "--first-call";

// In the child: one call, then its CPU microseconds and minor page faults.
int firstCall(const char* folder) {
  rusage before{}, after{};
  ::getrusage(RUSAGE_SELF, &before);
  SchemePalette host{};
  KVAux_ColorsInitFromPath(folder, &host);
  ::getrusage(RUSAGE_SELF, &after);
  const auto micros = [](const rusage& r) {
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000L + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
  };
  std::printf("%ld %ld\n", micros(after) - micros(before), after.ru_minflt - before.ru_minflt);
  return 0;
}

void BM_ColorsInitFirstCallInFreshProcess(benchmark::State& state) {
  const std::filesystem::path folder = sampleFolder();
  const std::string command = "/proc/" + std::to_string(::getpid()) + "/exe " + kFirstCallFlag + " " + folder.string();
  double faults = 0;
  for (auto _ : state) {
    FILE* child = ::popen(command.c_str(), "r");
    long micros = 0, childFaults = 0;
    if (!child || std::fscanf(child, "%ld %ld", &micros, &childFaults) != 2) {
      if (child) ::pclose(child);
      state.SkipWithError("the child process gave no figures");
      break;
    }
    ::pclose(child);
    state.SetIterationTime(double(micros) / 1e6);
    faults += double(childFaults);
  }
  state.counters["page_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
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

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kFirstCallFlag) == 0) return firstCall(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
