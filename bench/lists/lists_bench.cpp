// The layer exchange at full size (1,040 layers: feed, "Layers", OK, drain,
// final), "Layers" alone over 1,040 rows, and the small list dialogs.
#include <kvaux/kvaux.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ok_driver.h"

namespace {

constexpr int32_t kLayers = KVAUX_LAYER_COUNT;

// Hands the library kLayers layers named "Layer n" for n from 0, each with both flags set to 1.
void feedLayers() {
  const int32_t on = 1;
  for (int32_t n = 0; n < kLayers; ++n) {
    const std::string name = "Layer " + std::to_string(n);
    KVAux_nAddSELayer(name.c_str(), &n, &on, &on);
  }
}

// The result is 1 when the layers dialog ended with OK.
int openLayers() {
  int32_t current = 1, target = 0, code = 0;
  uint8_t applied = 0;
  return KVAux_nGetSELayer(0, &current, &target, &code, nullptr, &applied, 1);
}

void LayerExchange(benchmark::State& state) {
  for (auto _ : state) {
    feedLayers();
    if (openLayers() != 1) state.SkipWithError("the dialog did not end with OK");
    char name[KVAUX_LAYER_NAME_SIZE];
    int32_t number, visible, selectable, deleted;
    // Reads back one changed-layer record per layer. The final call then closes the exchange, so
    // the next iteration feeds a fresh set.
    for (int32_t n = 0; n < kLayers; ++n) KVAux_nGetSEChangedLayer(&n, name, &number, &visible, &selectable, &deleted);
    KVAux_nSELayersFinal();
  }
}

void LayersOpenWarm(benchmark::State& state) {
  // The layers are fed once and opened once before timing, so the loop measures reopening the same
  // rows.
  feedLayers();
  openLayers();
  for (auto _ : state) benchmark::DoNotOptimize(openLayers());
  KVAux_nSELayersFinal();
}

void StyleName(benchmark::State& state) {
  for (auto _ : state) {
    // The buffer is reset every iteration because the call receives it writable.
    char name[KVAUX_STYLE_NAME_SIZE] = "Drafting";
    int32_t number = 5;
    benchmark::DoNotOptimize(KVAux_nGetStyleNameRef(name, &number));
  }
}

void CurrentStyle(benchmark::State& state) {
  for (auto _ : state) {
    // Twenty styles, numbered 1 to 20, are added each iteration before style 3 is asked for as
    // current.
    for (int32_t n = 1; n <= 20; ++n) KVAux_nAddSetStyle(("Style " + std::to_string(n)).c_str(), &n);
    int32_t number = 3;
    benchmark::DoNotOptimize(KVAux_nGetCurrentStyle(&number));
  }
}

void ViewsDialog(benchmark::State& state) {
  // There are forty slots, and only the first twenty hold views 1 to 20. The call gets count 20
  // and capacity 40.
  std::vector<ViewRecord> views(40);
  for (int32_t n = 1; n <= 20; ++n) {
    views[static_cast<size_t>(n - 1)].initialNumber = views[static_cast<size_t>(n - 1)].number = n;
    std::snprintf(views[static_cast<size_t>(n - 1)].name, KVAUX_VIEW_NAME_BUFFER_SIZE, "View %d", n);
  }
  for (auto _ : state) {
    // Every in-out value is set afresh, so each iteration starts from the same input.
    int32_t current = 1, construction = 1, mode = 0, count = 20, makeCurrent, makeConstruction, coordinates = 0;
    benchmark::DoNotOptimize(KVAux_nGetSEView(&current, &construction, &mode, views.data(), &count, 40, &makeCurrent,
                                              &makeConstruction, &coordinates));
  }
}

BENCHMARK(LayerExchange)->Unit(benchmark::kMillisecond);
BENCHMARK(LayersOpenWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(StyleName)->Unit(benchmark::kMillisecond);
BENCHMARK(CurrentStyle)->Unit(benchmark::kMillisecond);
BENCHMARK(ViewsDialog)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kvaux::bench::runOkDrivenBenchmarks(argc, argv, [] {
    // Warm: the first dialog of the process pays for fonts and styles.
    char name[KVAUX_STYLE_NAME_SIZE] = "Warm";
    int32_t number = 1;
    KVAux_nGetStyleNameRef(name, &number);
  });
}
