#include "platform/process_priority.h"

#include <sys/resource.h>

#include <cerrno>

namespace kvaux::platform {
namespace {

// Threads and processes the loop starts do not inherit the raise.
constexpr int kHighPolicy = SCHED_RR | SCHED_RESET_ON_FORK;

int currentNice(bool& valid) {
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, 0);
  valid = errno == 0;
  return nice;
}

}  // namespace

HighPriorityScope::HighPriorityScope() {
  savedPolicy_ = sched_getscheduler(0);
  bool niceValid = false;
  savedNice_ = currentNice(niceValid);
  // A thread the host already runs under a real-time policy keeps it.
  if (savedPolicy_ < 0 || (savedPolicy_ & ~SCHED_RESET_ON_FORK) != SCHED_OTHER || !niceValid) return;
  sched_getparam(0, &savedParam_);
  const sched_param high{sched_get_priority_min(SCHED_RR)};
  if (sched_setscheduler(0, kHighPolicy, &high) == 0) {
    raise_ = Raise::RealTime;
  } else if (savedNice_ > kHighPriorityNice && setpriority(PRIO_PROCESS, 0, kHighPriorityNice) == 0) {
    raise_ = Raise::Nice;
  }
}

HighPriorityScope::~HighPriorityScope() {
  switch (raise_) {
    case Raise::RealTime:
      sched_setscheduler(0, savedPolicy_, &savedParam_);
      break;
    case Raise::Nice:
      setpriority(PRIO_PROCESS, 0, savedNice_);
      break;
    case Raise::None:
      break;
  }
}

bool runsAtHighPriority() {
  const int policy = sched_getscheduler(0) & ~SCHED_RESET_ON_FORK;
  bool valid = false;
  return policy == SCHED_RR || (policy == SCHED_OTHER && currentNice(valid) == kHighPriorityNice && valid);
}

}  // namespace kvaux::platform
