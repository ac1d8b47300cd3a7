// The layer text round trip of a full 1040-layer set made of 300 runs
// (single layers and ranges mixed), as the mask page does when it opens and
// when it stores.
#include <benchmark/benchmark.h>

#include "mask/layer_text.h"

namespace {

LayerSet threeHundredRuns() {
  LayerSet set{};
  int layer = 0;
  for (int run = 0; run < 300; ++run) {
    const int length = run % 3 == 0 ? 1 : run % 3 + 1;
    for (int i = 0; i < length; ++i, ++layer) set.words[layer / 64] |= uint64_t{1} << (layer % 64);
    ++layer;  // gap; 300 runs end at layer 899
  }
  return set;
}

void LayerTextRoundTrip(benchmark::State& state) {
  const LayerSet set = threeHundredRuns();
  for (auto _ : state) {
    const std::string text = kvaux::mask::layerTextFromSet(set);
    LayerSet back = kvaux::mask::layerSetFromText(text);
    benchmark::DoNotOptimize(back);
  }
  state.SetLabel(std::to_string(kvaux::mask::layerTextFromSet(set).size()) + " characters");
}
BENCHMARK(LayerTextRoundTrip)->Unit(benchmark::kMicrosecond);

void LayerTextWrite(benchmark::State& state) {
  const LayerSet set = threeHundredRuns();
  for (auto _ : state) benchmark::DoNotOptimize(kvaux::mask::layerTextFromSet(set));
}
BENCHMARK(LayerTextWrite)->Unit(benchmark::kMicrosecond);

void LayerTextRead(benchmark::State& state) {
  const std::string text = kvaux::mask::layerTextFromSet(threeHundredRuns());
  for (auto _ : state) benchmark::DoNotOptimize(kvaux::mask::layerSetFromText(text));
}
BENCHMARK(LayerTextRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
