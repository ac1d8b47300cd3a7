// Cold start: the host program started from its folder until its window is
// shown (it leaves right then), on the offscreen platform. Gallery: every
// dialog of the library opened with its sample, rendered and closed, in
// this process; reported as time per dialog.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>

#include "commands/command_table.h"
#include "gallery_mode.h"
#include "host_session.h"

extern char** environ;

namespace {

const char* const kHost = KVAUX_HOST_PROGRAM;

void BM_HostColdStartToWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    char* argv[] = {const_cast<char*>(kHost), const_cast<char*>("--exit-when-shown"), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, kHost, nullptr, nullptr, argv, environ) != 0) {
      state.SkipWithError("cannot start the host");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the host failed");
      return;
    }
    state.SetIterationTime(took.count());
  }
}
BENCHMARK(BM_HostColdStartToWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_GalleryPerDialog(benchmark::State& state) {
  static kvaux::host::HostSession session(QFileInfo(kHost).absolutePath().toStdString());
  QTemporaryDir out;
  int dialogs = 0;
  for (auto _ : state) {
    const auto report = kvaux::host::writeGallery(session.library(), kvaux::host::allCommands(), out.path());
    dialogs = report.rendered;
  }
  state.counters["dialogs"] = dialogs;
  state.counters["per_dialog"] = benchmark::Counter(dialogs, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_GalleryPerDialog)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
