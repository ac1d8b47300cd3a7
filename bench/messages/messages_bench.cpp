// Showing and closing the message windows with the largest texts a host may
// pass: 1 MB as one word, on one line of words and in 20,000 lines, and the
// list window with 100,000 lines. Each window is closed with OK as soon as it has painted.
#include <kvaux/kvaux.h>

#include <QApplication>
#include <benchmark/benchmark.h>

#include <string>

#include "../params/ok_driver.h"

namespace {

constexpr int kKeepOk = 1;

// `lines` lines of words; 0 gives one line of a single 1 MB word.
std::string text(int lines) {
  constexpr std::size_t kBytes = 1 << 20;
  if (lines == 0) return std::string(kBytes, 'x');
  std::string out;
  out.reserve(kBytes + lines);
  const std::string words = "The quick brown fox jumps over the lazy dog ";
  const std::size_t lineLength = kBytes / static_cast<std::size_t>(lines);
  for (int l = 0; l < lines; ++l) {
    for (std::size_t n = 0; n < lineLength; n += words.size()) out += words;
    if (l + 1 < lines) out += '\n';
  }
  return out;
}

void BM_ModalMessage(benchmark::State& state) {
  const std::string body = text(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(KVAux_nDoModalMessage(0, "Message", body.c_str(), kKeepOk));
}
BENCHMARK(BM_ModalMessage)->Arg(0)->Arg(1)->Arg(20000)->ArgName("lines")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ModalMessageList(benchmark::State& state) {
  const std::string body = text(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(KVAux_nDoModalMessageList(0, "Messages", body.c_str(), kKeepOk));
}
BENCHMARK(BM_ModalMessageList)->Arg(1)->Arg(100000)->ArgName("lines")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  kvaux::bench::OkDriver::install();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
