// KVAux_ProgressBar_Update in a tight loop while the progress thread
// repaints: the time of each call (median, 99.9th percentile, maximum), and
// the time from open until the window has painted. With DISPLAY set the
// window is a real X11 window; without, it draws nowhere. Every open makes a
// new X connection, so an X server that resets when its last client leaves
// (xvfb-run's default) can refuse it: run Xvfb with -noreset
// (xvfb-run -s -noreset ...). A window that does not paint within
// kPaintLimit stops the benchmark with an error instead of waiting forever.
#include <benchmark/benchmark.h>

#include <kvaux/kvaux.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "messages/progress_bar.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPaintLimit = std::chrono::seconds(10);

double nanoseconds(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

void reportPercentiles(benchmark::State& state, std::vector<double>& samples) {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) { return samples[static_cast<size_t>(q * static_cast<double>(samples.size() - 1))]; };
  state.counters["median_ns"] = at(0.5);
  state.counters["p99.9_ns"] = at(0.999);
  state.counters["max_ns"] = samples.back();
}

// Each call timed on its own; the clock's own cost (about 20 ns) is in the figures.
void BM_UpdateWhileRepainting(benchmark::State& state) {
  KVAux_ProgressBar_Open(0, "Benchmark", 0, static_cast<int32_t>(state.range(0)));
  std::vector<double> samples;
  samples.reserve(1 << 22);
  int position = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    KVAux_ProgressBar_Update(position);
    const auto end = Clock::now();
    if (samples.size() < samples.capacity()) samples.push_back(nanoseconds(end - start));
    position = position == 100 ? 0 : position + 1;
  }
  KVAux_ProgressBar_Close();
  reportPercentiles(state, samples);
}
// With seconds > 0 the bar auto-advances until the first update stops it.
BENCHMARK(BM_UpdateWhileRepainting)->Arg(0)->Arg(5)->ArgName("seconds")->MinTime(2.0);

// Open until the title has been painted, then close.
void BM_OpenToVisible(benchmark::State& state) {
  std::vector<double> samples;
  for (auto _ : state) {
    const auto start = Clock::now();
    KVAux_ProgressBar_Open(0, "Opening", 0, 0);
    auto observed = kvaux::progress::progressBar().observed();
    while (!observed->titlePainted && Clock::now() - start < kPaintLimit) std::this_thread::yield();
    if (!observed->titlePainted) {
      KVAux_ProgressBar_Close();
      state.SkipWithError("the window did not paint its title (X server gone or reset? run Xvfb with -noreset)");
      break;
    }
    samples.push_back(nanoseconds(Clock::now() - start));
    state.PauseTiming();
    KVAux_ProgressBar_Close();
    state.ResumeTiming();
  }
  reportPercentiles(state, samples);
}
BENCHMARK(BM_OpenToVisible)->Iterations(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
