// Toolbars, cold: a fresh process loads libkvaux.so with dlopen, as a host
// without Qt does at start-up, and converts the image of every host bitmap
// id both tables map, from the sample program folder's images. Each
// iteration runs this program again as a child and times it whole.
#include <kvaux/kvaux.h>

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Host bitmap ids lie below 1000; ids the tables do not map give 0.
int runChild() {
  if (chdir(KVAUX_SAMPLE_FOLDER) != 0) return 2;
  void* library = dlopen(KVAUX_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
  if (!library) return 2;
  auto convert = reinterpret_cast<int (*)(KVAuxConvertRecord*)>(dlsym(library, "KVAux_ConvertToolbar"));
  if (!convert) return 2;
  std::vector<uint32_t> pixels(96 * 32);
  KVAuxBitmap target{96, 32, 96 * 4, KVAUX_BITMAP_ARGB32, reinterpret_cast<uint8_t*>(pixels.data())};
  int converted = 0;
  for (int small = 0; small < 2; ++small) {
    for (int id = 0; id < 1000; ++id) {
      KVAuxConvertRecord r{};
      std::strcpy(r.settingsPath, "KELVANE.INI");
      r.target = &target;
      r.width = 96;
      r.height = 32;
      r.bitmapId = id;
      r.smallImages = small;
      r.threeStates = 1;
      converted += convert(&r);
    }
  }
  return converted == 136 ? 0 : 3;
}

std::string selfPath;

void ColdConvertEveryImage(benchmark::State& state) {
  for (auto _ : state) {
    char* args[] = {selfPath.data(), const_cast<char*>("--child"), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, selfPath.c_str(), nullptr, nullptr, args, environ) != 0)
      return state.SkipWithError("cannot start the child");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
      return state.SkipWithError("the child did not convert every image");
  }
}
BENCHMARK(ColdConvertEveryImage)->Unit(benchmark::kMillisecond)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return runChild();
  selfPath = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
