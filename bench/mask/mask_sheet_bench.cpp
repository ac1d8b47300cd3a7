// "KELVANE Mask Selection Settings" over five masks, warm, on the offscreen
// platform: from the export to the painted sheet (its first page) and back
// through OK.
#include <kvaux/kvaux.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "ok_driver.h"

namespace {

std::vector<MaskRecord> masks() {
  std::vector<MaskRecord> out(KVAUX_MASK_COUNT);
  for (MaskRecord& m : out) {
    std::memset(&m, 0, sizeof m);
    m.availableTypes = 0x27FF;
    m.elementFlags = 0x27FF;
    m.colorFlags = 0xFFFF;
    m.lineFontFlags = 0x7F;
    m.arcMin = 5;
    m.arcMax = 20;
    m.circleMin = m.circleMax = -1;
    std::strcpy(m.name, "Sample");
  }
  return out;
}

void MaskSheet(benchmark::State& state) {
  std::vector<MaskRecord> records = masks();
  for (auto _ : state)
    if (KVAux_GetMaskSettings(records.data(), nullptr, 0, nullptr, 0, nullptr) != 1)
      state.SkipWithError("the sheet did not end with OK");
}

BENCHMARK(MaskSheet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return kvaux::bench::runOkDrivenBenchmarks(argc, argv, [] {
    std::vector<MaskRecord> warm = masks();
    KVAux_GetMaskSettings(warm.data(), nullptr, 0, nullptr, 0, nullptr);
  });
}
