#pragma once
// The host side of the progress window: open starts the window's thread and
// waits (at most the start limit) until the window exists; update posts a
// position and returns at once; close asks the thread to quit and waits (at
// most the close limit) for it to end.
//
// A thread that has not ended by then is abandoned, not killed: it owns its
// context (shared) and its own display connection, so it can neither touch
// anything the library frees nor reach the next bar, which gets a context
// of its own; the library stays loaded while such a thread may run.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "messages/progress_thread.h"

namespace kvaux::progress {

inline constexpr int kAbandonedExitCode = 2222;

class ProgressBar {
 public:
  struct Limits {
    std::chrono::milliseconds start{5000};
    std::chrono::milliseconds close{9000};
  };

  int open(uintptr_t hostWindow, const std::string& title, int16_t start, int32_t seconds);
  int update(int32_t position);
  int close();

  // The window's state while a bar is open; null otherwise.
  std::shared_ptr<const Observation> observed() const;
  uintptr_t centringWindow() const { return centringWindow_; }
  // 0 after a thread that ended, kAbandonedExitCode after one abandoned.
  int lastExitCode() const { return lastExitCode_; }

  // Tests: other limits, and a surface of their own (the default follows
  // the display named at open).
  void setLimits(Limits limits) { limits_ = limits; }
  void setSurfaceOpener(SurfaceOpener opener) { opener_ = std::move(opener); }

 private:
  std::shared_ptr<ProgressContext> context_;
  std::thread thread_;
  uintptr_t centringWindow_ = 0;
  int lastExitCode_ = 0;
  Limits limits_;
  SurfaceOpener opener_;
};

// The library's one progress bar; host thread only.
ProgressBar& progressBar();

}  // namespace kvaux::progress
