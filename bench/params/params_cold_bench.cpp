// Cold start: a fresh process loads libkvaux.so with dlopen, as the host
// does, and shows its first dialog, which is closed with OK once painted.
// Each iteration runs this program again as a child and times it whole.
#include <kvaux/kvaux.h>

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "ok_driver.h"

extern char** environ;

namespace {

// The library creates the application itself; the driver joins it then.
void installDriver() { kvaux::bench::OkDriver::install(); }
Q_COREAPP_STARTUP_FUNCTION(installDriver)

int runChild() {
  void* library = dlopen(KVAUX_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!library) return 2;
  using KnotValue = int (*)(double*);
  auto knotValue = reinterpret_cast<KnotValue>(dlsym(library, "KVAux_nGetKnotValue"));
  double value = 1.5;
  return knotValue && knotValue(&value) == 1 ? 0 : 3;
}

std::string selfPath;

void ColdFirstDialog(benchmark::State& state) {
  for (auto _ : state) {
    char* args[] = {selfPath.data(), const_cast<char*>("--child"), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, selfPath.c_str(), nullptr, nullptr, args, environ) != 0) {
      state.SkipWithError("cannot start the child");
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the child did not show and close its dialog");
      return;
    }
  }
}
BENCHMARK(ColdFirstDialog)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return runChild();
  selfPath = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
