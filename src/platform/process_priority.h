#pragma once

namespace kvaux::platform {

// Raises the process to the high priority class for its lifetime and puts
// back exactly what was read. The system may refuse the raise (an
// unprivileged process cannot lower its nice value); that is harmless.
class HighPriorityScope {
 public:
  HighPriorityScope();
  ~HighPriorityScope();
  HighPriorityScope(const HighPriorityScope&) = delete;
  HighPriorityScope& operator=(const HighPriorityScope&) = delete;

 private:
  int savedNice_;
  bool valid_;
};

// The nice value that stands for the high priority class.
inline constexpr int kHighPriorityNice = -10;

// Whether the calling thread runs at the high priority class.
bool runsAtHighPriority();

}  // namespace kvaux::platform
