// Toolbars, warm: the customisation dialog of a toolbar of 100 buttons with
// 32 x 32 images, opened and closed (closing saves the layout); restoring a
// 100-button layout; one three-state 16 x 16 conversion from the sample
// program folder's images.
#include <kvaux/kvaux.hpp>

#include <QApplication>
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ok_driver.h"

namespace {

// Owns every buffer the record points into (texts, pixels, strip, buttons, received), so the
// record is valid only while this object lives where it was built.
struct Toolbar {
  std::vector<std::string> texts;
  std::vector<KVAuxToolbarButton> buttons, received;
  std::vector<uint32_t> pixels;
  KVAuxBitmap strip{};
  KVAuxToolbarRecord record{};

  Toolbar() {
    constexpr int kCount = 100, kSize = 32;
    // There are 100 images of 32 x 32 side by side in one strip, 3200 pixels wide and 32 high.
    // Each row is 3200 * 4 = 12800 bytes, and every pixel is the same colour.
    pixels.assign(std::size_t(kCount) * kSize * kSize, 0xFF3080C0u);
    strip = {kCount * kSize, kSize, kCount * kSize * 4, KVAUX_BITMAP_ARGB32, reinterpret_cast<uint8_t*>(pixels.data())};
    // All texts are added before any c_str() is taken. Growing the vector can move the strings,
    // and short strings keep their characters inside the string object, so earlier pointers would
    // be left dangling.
    for (int i = 0; i < kCount; ++i) texts.push_back("Command " + std::to_string(i + 1));
    for (int i = 0; i < kCount; ++i) {
      KVAuxToolbarButton b{};
      b.image = i;
      // Image i gets command 1000 + i.
      b.command = 1000 + i;
      b.state = KVAUX_TBSTATE_ENABLED;
      b.text = texts[i].c_str();
      buttons.push_back(b);
    }
    record.images = &strip;
    record.buttons = &buttons;
    // The buttons the calls hand back land here; the benchmarks clear it before each call so it
    // does not keep growing.
    record.result = &received;
    record.imageCount = kCount;
    record.imageWidth = kSize;
    record.imageHeight = kSize;
    record.layoutKey = "Bench";
    record.layoutValue = "Hundred";
  }
};

// Registered before RestoreHundredButtons, so in a full run the layout saved when this dialog
// closes is there for the restore to read.
void CustomizeOpenAndClose(benchmark::State& state) {
  Toolbar toolbar;
  if (KVAux_CustomizeToolbar(&toolbar.record) != 1) return state.SkipWithError("the dialog did not run");
  for (auto _ : state) {
    toolbar.received.clear();
    benchmark::DoNotOptimize(KVAux_CustomizeToolbar(&toolbar.record));
  }
}
BENCHMARK(CustomizeOpenAndClose)->Unit(benchmark::kMillisecond);

void RestoreHundredButtons(benchmark::State& state) {
  Toolbar toolbar;
  KVAux_RestoreToolbar(&toolbar.record);
  if (toolbar.received.size() != 100) return state.SkipWithError("no 100-button layout");
  for (auto _ : state) {
    toolbar.received.clear();
    benchmark::DoNotOptimize(KVAux_RestoreToolbar(&toolbar.record));
  }
}
BENCHMARK(RestoreHundredButtons)->Unit(benchmark::kMicrosecond);

void ConvertThreeStates(benchmark::State& state) {
  std::vector<uint32_t> pixels(48 * 16);
  // Three 16 x 16 states side by side make the 48 x 16 target, with rows of 48 * 4 = 192 bytes.
  KVAuxBitmap target{48, 16, 48 * 4, KVAUX_BITMAP_ARGB32, reinterpret_cast<uint8_t*>(pixels.data())};
  KVAuxConvertRecord r{};
  std::strcpy(r.settingsPath, KVAUX_SAMPLE_FOLDER "/KELVANE.INI");
  r.target = &target;
  r.width = 48;
  r.height = 16;
  r.bitmapId = 110;
  r.smallImages = 1;
  r.threeStates = 1;
  if (KVAux_ConvertToolbar(&r) != 1) return state.SkipWithError("no image converted");
  for (auto _ : state) benchmark::DoNotOptimize(KVAux_ConvertToolbar(&r));
}
BENCHMARK(ConvertThreeStates)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The layouts go to a folder of the benchmark's own.
  const std::string config = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/kvaux-bench-config";
  // Overwrite 1: this replaces any XDG_CONFIG_HOME already set, so the layouts are stored under
  // the benchmark's folder.
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  QApplication app(argc, argv);
  kvaux::bench::OkDriver::install();
  benchmark::Initialize(&argc, argv);
  // The ImagesPath of the sample's settings is relative to its folder.
  if (chdir(KVAUX_SAMPLE_FOLDER) != 0) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
