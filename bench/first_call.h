#pragma once
// A library call as the host really makes it at start-up: the first call of
// a fresh process, with nothing of the library touched before. The benchmark
// runs its own executable again per iteration with `--first-call <folder>`;
// that child makes the one call and prints its CPU time and minor page
// faults, which the benchmark reports as the iteration's time and as the
// "page_faults" counter.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace kvaux::bench {

inline constexpr const char* kFirstCallFlag = "--first-call";

// The call to measure, given the folder the benchmark named.
using FirstCall = void (*)(const char* folder);

// A host has used its stack before it calls the library: the child touches
// its stack first, so the call is not charged for those pages.
[[gnu::noinline]] inline void touchStack() {
  volatile char used[128 * 1024];
  for (std::size_t i = 0; i < sizeof used; i += 4096) used[i] = 0;
}

// The main() of such a benchmark program: as the child, makes `call` once
// and prints its figures; otherwise runs the benchmarks.
inline int firstCallMain(int argc, char** argv, FirstCall call) {
  if (argc == 3 && std::strcmp(argv[1], kFirstCallFlag) == 0) {
    touchStack();
    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    call(argv[2]);
    ::getrusage(RUSAGE_SELF, &after);
    const auto micros = [](const rusage& r) {
      return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000L + r.ru_utime.tv_usec + r.ru_stime.tv_usec;
    };
    std::printf("%ld %ld\n", micros(after) - micros(before), after.ru_minflt - before.ru_minflt);
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}

// The benchmark's loop: one child per iteration (register it with
// UseManualTime()).
inline void measureFirstCalls(benchmark::State& state, const std::string& folder) {
  const std::string command = "/proc/" + std::to_string(::getpid()) + "/exe " + kFirstCallFlag + " '" + folder + "'";
  double faults = 0;
  for (auto _ : state) {
    FILE* child = ::popen(command.c_str(), "r");
    long micros = 0, childFaults = 0;
    const bool read = child && std::fscanf(child, "%ld %ld", &micros, &childFaults) == 2;
    if (child) ::pclose(child);
    if (!read) {
      state.SkipWithError("the child process gave no figures");
      break;
    }
    state.SetIterationTime(double(micros) / 1e6);
    faults += double(childFaults);
  }
  state.counters["page_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}

}  // namespace kvaux::bench
