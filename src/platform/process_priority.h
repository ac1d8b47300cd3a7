#pragma once
#include <sched.h>

namespace kvaux::platform {

// Raises the calling thread (the host's user-interface thread, the one that
// runs the modal loop) to the high priority class for the scope's lifetime
// and puts back exactly what was read. The system may refuse the raise (an
// unprivileged process); that is harmless.
//
// The high class is the lowest real-time round-robin priority: like the
// desktop platform's class it runs the loop before every normal thread,
// and leaving it costs nothing. Where the real-time policy is refused but a
// lower nice value is allowed, the thread gets kHighPriorityNice instead;
// going back from there may wait a few milliseconds, because the scheduler
// makes a thread that ran at a higher weight repay that time at its normal
// weight.
class HighPriorityScope {
 public:
  HighPriorityScope();
  ~HighPriorityScope();
  HighPriorityScope(const HighPriorityScope&) = delete;
  HighPriorityScope& operator=(const HighPriorityScope&) = delete;

 private:
  enum class Raise { None, RealTime, Nice };
  Raise raise_ = Raise::None;
  int savedPolicy_ = SCHED_OTHER;
  sched_param savedParam_{};
  int savedNice_ = 0;
};

// The nice value that stands for the high priority class where the
// real-time policy is refused.
inline constexpr int kHighPriorityNice = -10;

// Whether the calling thread runs at the high priority class.
bool runsAtHighPriority();

}  // namespace kvaux::platform
