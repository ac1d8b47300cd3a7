// A display that names no reachable server (a stale DISPLAY in an ssh
// session, a service started from a desktop) fails the exports as no display
// does, instead of aborting the host in Qt's platform plugin.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

struct Environment {
  const char* name;
  const char* platform;  // QT_QPA_PLATFORM, null for unset
  const char* display;
  const char* wayland;
};

// 0 when both exports failed as documented; another code names the step.
int callExports(const Environment& e) {
  unsetenv("QT_QPA_PLATFORM");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  if (e.platform) setenv("QT_QPA_PLATFORM", e.platform, 1);
  if (e.display) setenv("DISPLAY", e.display, 1);
  if (e.wayland) setenv("WAYLAND_DISPLAY", e.wayland, 1);
  void* lib = dlopen(KVAUX_LIBRARY, RTLD_NOW);
  if (!lib) return 2;
  auto message = reinterpret_cast<int (*)(uintptr_t, const char*, const char*, int)>(dlsym(lib, "KVAux_nDoModalMessage"));
  auto fillet = reinterpret_cast<int (*)(double*, uint32_t*)>(dlsym(lib, "KVAux_nGetFillet"));
  if (!message || !fillet) return 3;
  if (message(0, "Title", "Text", 0) != -1) return 4;
  double radius = 1;
  uint32_t create = 1;
  if (fillet(&radius, &create) != 0 || radius != 1) return 5;
  return 0;
}

TEST(UnreachableDisplay, FailsTheExportsWithoutAborting) {
  const Environment cases[] = {
      {"X display without a server", nullptr, ":97", nullptr},
      {"xcb chosen, X display without a server", "xcb", ":97", nullptr},
      {"Wayland display without a compositor", nullptr, nullptr, "kvaux-no-such-wayland-0"},
  };
  for (const Environment& e : cases) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(callExports(e));
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(WIFEXITED(status)) << e.name << ": ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0) << e.name;
  }
}

}  // namespace
