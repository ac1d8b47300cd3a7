// Every C export called as a careless or a hostile host might call it: all
// arguments zero or null; then every pointer at its own block of zeroed
// memory, every integer -1 and every floating-point value NaN. Each call must
// return (a watchdog names the one that hangs), crash nothing and leave no
// window of the library behind; dialogs it opens are cancelled.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "ui_driver.h"

namespace kvaux::test {
namespace {

using namespace std::chrono_literals;

// Zeroed blocks, one per pointer argument, large enough for any record or
// record array (the mask sheet's five masks take 165 KB).
class Arena {
 public:
  void* next() {
    blocks_.push_back(std::make_unique<Block>());
    return blocks_.back()->bytes;
  }

 private:
  struct Block {
    alignas(16) unsigned char bytes[256 * 1024] = {};
  };
  std::vector<std::unique_ptr<Block>> blocks_;
};

template <typename T>
T hostile(Arena& arena) {
  if constexpr (std::is_pointer_v<T>) {
    if constexpr (std::is_function_v<std::remove_pointer_t<T>>)
      return nullptr;
    else
      return static_cast<T>(arena.next());
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::numeric_limits<T>::quiet_NaN();
  } else {
    return static_cast<T>(-1);
  }
}

template <typename R, typename... A>
void callWithZeros(R (*f)(A...)) {
  f(A{}...);
}

template <typename R, typename... A>
void callHostile(R (*f)(A...)) {
  Arena arena;
  f(hostile<A>(arena)...);
}

struct Export {
  const char* name;
  void (*zeros)();
  void (*hostile)();
};

#define KVAUX_EXPORT(name) \
  {#name, [] { callWithZeros(&name); }, [] { callHostile(&name); }},
const Export kExports[] = {
#include "c_exports.inc"
};
#undef KVAUX_EXPORT

// Aborts the program, naming the call, when one call takes too long.
class Watchdog {
 public:
  Watchdog()
      : thread_([this] {
          std::unique_lock lock(mutex_);
          while (!done_) {
            if (current_ && std::chrono::steady_clock::now() > deadline_) {
              std::fprintf(stderr, "%s did not return\n", current_);
              std::abort();
            }
            changed_.wait_for(lock, 100ms);
          }
        }) {}
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      done_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }
  void start(const char* name) {
    std::lock_guard lock(mutex_);
    current_ = name;
    deadline_ = std::chrono::steady_clock::now() + 30s;
  }
  void stop() {
    std::lock_guard lock(mutex_);
    current_ = nullptr;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  const char* current_ = nullptr;
  std::chrono::steady_clock::time_point deadline_;
  bool done_ = false;
  std::thread thread_;
};

// Returns how many dialogs the calls opened.
int sweep(void (*Export::*call)()) {
  Watchdog watchdog;
  UiDriver ui;
  ui.cancelUnexpected();
  for (const Export& e : kExports) {
    SCOPED_TRACE(e.name);
    watchdog.start(e.name);
    (e.*call)();
    KVAux_SetCallbacks(nullptr);  // a table must outlive the calls; the swept one is gone
    ui.settle();
    EXPECT_EQ(closeStrayWindows(), 0) << e.name << " left a window open";
    KVAux_ProgressBar_Close();
    watchdog.stop();
  }
  return ui.cancelled();
}

TEST(ExportSweep, ZeroAndNullArgumentsAreSurvived) {
  std::printf("%d dialogs opened\n", sweep(&Export::zeros));
}

// Records of zeroes are valid to most dialogs, so most of them open here:
// the sweep reaches the dialogs' code, not only their argument checks.
TEST(ExportSweep, HostileArgumentsAreSurvived) {
  const int opened = sweep(&Export::hostile);
  std::printf("%d dialogs opened\n", opened);
  EXPECT_GT(opened, 50);
}

}  // namespace
}  // namespace kvaux::test
