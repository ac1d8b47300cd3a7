/*
 * Runs the progress window on its own thread. runProgressThread opens the surface, creates a frame
 * centred on the host, shows it and sets started, then loops until a quit message. It sets ended
 * on every way out, including a failed surface or window and any std::exception. Each round of the
 * loop handles window events, handles posted messages in order, steps the auto-advance timer,
 * draws a changed bar once its frame is due, and then sleeps in poll on the mailbox and the event
 * descriptor.
 */
#include "messages/progress_thread.h"

#include <poll.h>

#include <algorithm>
#include <exception>
#include <optional>
#include <thread>
#include <vector>

#include "platform/debug_output.h"

namespace kvaux::progress {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kTick = std::chrono::seconds(1);
// The bar is drawn at most once a frame: a host that posts positions in a
// tight loop must not flood the display with drawing.
constexpr auto kFrame = std::chrono::milliseconds(16);

// The loop of the progress window: posted messages in order, window events,
// and the one-second auto-advance timer, which fires once the messages are
// handled. While a changed bar waits for its frame the loop does not wake
// for new posts; they are taken together when the frame comes.
class MessageLoop {
 public:
  MessageLoop(ProgressContext& context, ProgressSurface& surface, ProgressWindow& window)
      : context_(context), surface_(surface), window_(window) {
    messages_.reserve(16);
  }

  void run() {
    for (;;) {
      if (surface_.dispatchEvents()) window_.paint();
      context_.mailbox.take(messages_);
      for (const ThreadMessage& m : messages_) {
        // Quit returns at once and drops the rest of the batch; the window and surface go when
        // runWindow's locals are destroyed.
        if (m.message == kQuit) return;
        handle(m);
      }
      if (timerActive_ && Clock::now() >= nextTick_) tick();
      if (window_.barChanged() && Clock::now() >= nextFrame_) {
        window_.drawBar();
        nextFrame_ = Clock::now() + kFrame;
      }
      wait();
    }
  }

 private:
  void handle(const ThreadMessage& m) {
    switch (m.message) {
      case kSetPosition:
        // A posted position overrides the auto-advance: the timer stops before the bar moves.
        stopTimer();
        window_.setPosition(static_cast<int>(m.wParam));
        break;
      case kAutoAdvance: {
        const int start = static_cast<int>(m.wParam & 0xffff);
        const int end = static_cast<int>(m.wParam >> 16 & 0xffff);
        const int seconds = static_cast<int>(m.lParam);
        if (seconds <= 0) break;
        window_.setPosition(start);
        // With end 100, start 20 over 8 seconds steps by (100 - 20) / 8 = 10 each tick and reaches
        // 100 on the eighth tick.
        window_.setStep((end - start) / seconds);
        remaining_ = seconds;
        timerActive_ = true;
        context_.observed.autoAdvancing = true;
        nextTick_ = Clock::now() + kTick;
        break;
      }
      default:
        break;
    }
  }

  void tick() {
    window_.stepIt();
    nextTick_ += kTick;
    if (--remaining_ < 1) {
      stopTimer();
      std::this_thread::yield();
      remaining_ = 0;
    }
  }

  void stopTimer() {
    timerActive_ = false;
    context_.observed.autoAdvancing = false;
  }

  void wait() {
    if (surface_.eventsQueued()) return;
    const bool frameDue = window_.barChanged();
    // While a bar waits for its frame, the mailbox entry is -1, which poll ignores, so new posts
    // do not wake the loop before the frame.
    pollfd fds[2] = {{frameDue ? -1 : context_.mailbox.wakeFd(), POLLIN, 0}, {surface_.eventFd(), POLLIN, 0}};
    std::optional<Clock::time_point> until;
    if (timerActive_) until = nextTick_;
    if (frameDue) until = until ? std::min(*until, nextFrame_) : nextFrame_;
    int timeout = -1;
    if (until) {
      // Rounding up means poll never wakes just short of the deadline and goes round again for
      // nothing; a deadline already past gives a zero timeout.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
      timeout = static_cast<int>(std::max<long long>(0, left.count()));
    }
    poll(fds, 2, timeout);
  }

  ProgressContext& context_;
  ProgressSurface& surface_;
  ProgressWindow& window_;
  std::vector<ThreadMessage> messages_;
  bool timerActive_ = false;
  Clock::time_point nextTick_;
  Clock::time_point nextFrame_;
  int remaining_ = 0;
};

void runWindow(ProgressContext& context) {
  std::unique_ptr<ProgressSurface> surface = context.openSurface();
  if (!surface) {
    platform::debugOutput("Unable to register class SplashWnd\n");
    return;
  }
  if (!surface->create(centredFrame(surface->hostRect(context.hostWindow)), context.title)) {
    platform::debugOutput("Unable to create SplashWnd\n");
    return;
  }
  ProgressWindow window(*surface, context.title, context.observed);
  // The id is stored before started is set, so once open returns the host can read it.
  context.observed.windowId = surface->windowId();
  surface->show();
  context.started.set();
  MessageLoop(context, *surface, window).run();
}

}  // namespace

void Signal::set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

bool Signal::waitFor(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  // The predicate counts a set that came before the wait and guards against spurious wakeups;
  // false means the limit passed with the signal unset.
  return changed_.wait_for(lock, limit, [this] { return set_; });
}

void runProgressThread(std::shared_ptr<ProgressContext> context) {
  try {
    runWindow(*context);
  } catch (const std::exception& e) {
    platform::debugOutput(std::string("progress window failed: ") + e.what() + "\n");
  }
  context->ended.set();
}

}  // namespace kvaux::progress
