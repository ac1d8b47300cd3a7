// The simulation dialogs, open and OK through their exports, warm; the
// backplot dialog with a long tool list; one frame of the shading preview
// through the real display module, and the scene alone.
#include <kvaux/kvaux.hpp>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "../params/ok_driver.h"
#include "preview_scene.h"
#include "simulation/shading_preview.h"

namespace {

// Tools alternate a 0 and a 1 flag, are named "TOOL 1" to "TOOL n" and are numbered 1 to n.
// Besides the two lists, only totalLength is set.
BackplotSettingsRecord backplot(int tools) {
  BackplotSettingsRecord r;
  r.totalLength = 500;
  for (int i = 0; i < tools; ++i) {
    r.tools.push_back({uint8_t(i % 2), "TOOL " + std::to_string(i + 1)});
    r.toolNumbers.push_back(i + 1);
  }
  return r;
}

ShadeOptionsRecord shadeOptions() {
  ShadeOptionsRecord r{};
  r.ambientLight = 0.2;
  r.lightX = r.lightY = r.lightZ = 1;
  r.surfaceTolerance = 0.125;
  r.samplingCurves = 10;
  return r;
}

// The first call is untimed. It warms the dialog and checks that a call returns 1, which is taken
// as ending with OK; otherwise the benchmark stops with an error before any iteration. Each timed
// iteration is then one full open to OK.
void openAndOk(benchmark::State& state, const std::function<int()>& call) {
  if (call() != 1) {
    state.SkipWithError("the dialog did not end with OK");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(call());
}

// The widget is sized and grabbed once before timing, so its first paint is not counted. Each
// iteration then renders the widget to a pixmap with grab().
void previewFrame(benchmark::State& state) {
  kvaux::simulation::ShadingPreview preview;
  preview.resize(300, 300);
  preview.grab();
  for (auto _ : state) benchmark::DoNotOptimize(preview.grab());
}

// Draws the scene from default values at the same 300 x 300 size with no widget, so the gap to
// PreviewFrame is what the widget and grab add.
void sceneAlone(benchmark::State& state) {
  const displaykit::SceneValues values;
  for (auto _ : state) benchmark::DoNotOptimize(displaykit::drawScene(values, 300, 300));
}

}  // namespace

int main(int argc, char** argv) {
  return kvaux::bench::runOkDrivenBenchmarks(argc, argv, [] {
    // Each registered benchmark captures its own copy of the call, so the lambdas below live as
    // long as their registrations.
    const auto add = [](const char* name, std::function<int()> call) {
      benchmark::RegisterBenchmark(name, [call](benchmark::State& s) { openAndOk(s, call); })
          ->Unit(benchmark::kMillisecond);
    };
    add("OpenAndOk/Backplot", [] {
      BackplotSettingsRecord r = backplot(3);
      return KVAux_GetBackplotSettings(&r);
    });
    // The same dialog as Backplot with 1000 tools instead of 3, to show the cost of the long list.
    add("OpenAndOk/Backplot1000Tools", [] {
      BackplotSettingsRecord r = backplot(1000);
      return KVAux_GetBackplotSettings(&r);
    });
    add("OpenAndOk/ShadeOptions", [] {
      ShadeOptionsRecord r = shadeOptions();
      return KVAux_nGetShadeOptions(&r);
    });
    add("OpenAndOk/SlicePreviewInfo", [] {
      SlicePreviewInfo info{{}, 40};
      return KVAux_nGetSlicePreviewInfo(100, 100, &info);
    });
    add("OpenAndOk/MaterialExtBox", [] {
      MaterialExtentsRecord r{{0, 0, 0}, {10, 5, 2}, {-1, -1, -1}, {11, 6, 3}, 1, 1};
      return KVAux_nGetMaterialExtBox(&r);
    });
    add("OpenAndOk/ColorRainfall", [] {
      RainfallColorsRecord colors{4, 1, 14};
      int32_t curves = 10;
      double tolerance = 0.01;
      return KVAux_nGetColorRainfall(&colors, &curves, &tolerance);
    });
    benchmark::RegisterBenchmark("PreviewFrame/300x300", previewFrame)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PreviewScene/300x300", sceneAlone)->Unit(benchmark::kMillisecond);
  });
}
