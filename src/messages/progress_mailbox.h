#pragma once
// The progress thread's message queue. Positions are posted without a lock
// (the host posts one per update and must never wait); the few other
// messages go through a short critical section. Each post takes the next
// sequence number, so the thread sees positions and other messages in the
// order they were posted; a position that a later one replaced before the
// thread looked is skipped, as its only effect would be overwritten.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace kvaux::progress {

// Message values of the progress thread.
inline constexpr uint32_t kSetPosition = 0x0402;  // wParam: position 0..100
inline constexpr uint32_t kAutoAdvance = 0x0404;  // wParam: start | end << 16; lParam: seconds
inline constexpr uint32_t kQuit = 0x0012;

struct ThreadMessage {
  uint32_t message;
  uint64_t wParam;
  int64_t lParam;
  uint64_t sequence;
};

class Mailbox {
 public:
  Mailbox();
  ~Mailbox();
  Mailbox(const Mailbox&) = delete;
  Mailbox& operator=(const Mailbox&) = delete;

  // Any thread; set position never blocks.
  void postPosition(int position);
  void post(uint32_t message, uint64_t wParam, int64_t lParam);

  // The progress thread: becomes readable when something was posted.
  int wakeFd() const { return wakeFd_; }
  // The messages posted since the last call, in posting order.
  void take(std::vector<ThreadMessage>& out);

 private:
  uint64_t nextSequence() { return sequence_.fetch_add(1, std::memory_order_relaxed) + 1; }
  void wake();

  int wakeFd_;
  std::atomic<uint64_t> sequence_{0};
  // The latest position: sequence << 8 | position.
  std::atomic<uint64_t> position_{0};
  uint64_t positionTaken_ = 0;  // progress thread only
  std::atomic<bool> wakePending_{false};
  std::mutex mutex_;
  std::vector<ThreadMessage> others_;
};

}  // namespace kvaux::progress
