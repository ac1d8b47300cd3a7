#pragma once
// The progress thread: it owns the window and runs its message loop until
// it is told to quit. Everything it touches lives in its context, which it
// shares with the host side; the library frees nothing the thread uses.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "messages/progress_mailbox.h"
#include "messages/progress_surface.h"
#include "messages/progress_window.h"

namespace kvaux::progress {

// A one-shot event: set once, waited for with a time limit.
class Signal {
 public:
  void set();
  bool waitFor(std::chrono::milliseconds limit);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

using SurfaceOpener = std::function<std::unique_ptr<ProgressSurface>()>;

struct ProgressContext {
  ProgressContext(std::string title, uintptr_t hostWindow, SurfaceOpener openSurface)
      : title(std::move(title)), hostWindow(hostWindow), openSurface(std::move(openSurface)) {}

  const std::string title;
  const uintptr_t hostWindow;
  const SurfaceOpener openSurface;
  Mailbox mailbox;
  Signal started;  // the window exists
  Signal ended;    // the loop has ended and the window is gone
  Observation observed;
};

void runProgressThread(std::shared_ptr<ProgressContext> context);

}  // namespace kvaux::progress
