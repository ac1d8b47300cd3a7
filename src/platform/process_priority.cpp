/*
 * Saves the nice value, sets kHighPriorityNice, and restores the saved value on destruction; errno
 * is cleared first because -1 is a valid getpriority result.
 */
#include "platform/process_priority.h"

#include <sys/resource.h>

#include <cerrno>

namespace kvaux::platform {

HighPriorityScope::HighPriorityScope() {
  errno = 0;
  savedNice_ = getpriority(PRIO_PROCESS, 0);
  valid_ = errno == 0;
  if (valid_) setpriority(PRIO_PROCESS, 0, kHighPriorityNice);
}

HighPriorityScope::~HighPriorityScope() {
  if (valid_) setpriority(PRIO_PROCESS, 0, savedNice_);
}

bool runsAtHighPriority() {
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, 0);
  return errno == 0 && nice == kHighPriorityNice;
}

}  // namespace kvaux::platform
