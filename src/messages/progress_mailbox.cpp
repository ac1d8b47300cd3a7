#include "messages/progress_mailbox.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace kvaux::progress {

Mailbox::Mailbox() : wakeFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wakeFd_ < 0) throw std::runtime_error("eventfd failed");
  others_.reserve(8);
}

Mailbox::~Mailbox() { close(wakeFd_); }

void Mailbox::postPosition(int position) {
  const uint64_t bar = static_cast<uint64_t>(std::clamp(position, 0, 100));
  position_.store(nextSequence() << 8 | bar, std::memory_order_seq_cst);
  wake();
}

void Mailbox::post(uint32_t message, uint64_t wParam, int64_t lParam) {
  {
    std::lock_guard lock(mutex_);
    others_.push_back({message, wParam, lParam, nextSequence()});
  }
  wake();
}

// One write per round of the thread: the thread clears the flag before it
// looks at what was posted, so a post after its look writes again.
void Mailbox::wake() {
  if (wakePending_.exchange(true, std::memory_order_seq_cst)) return;
  const uint64_t one = 1;
  [[maybe_unused]] ssize_t written = write(wakeFd_, &one, sizeof one);
}

// A position posted before another message is stored before that message
// is queued, and one posted after it is stored after: loading the position
// before taking the queue, and again when the queue held something, never
// lets a position overtake a message posted before it.
void Mailbox::take(std::vector<ThreadMessage>& out) {
  out.clear();
  uint64_t drained;
  [[maybe_unused]] ssize_t read = ::read(wakeFd_, &drained, sizeof drained);
  wakePending_.store(false, std::memory_order_seq_cst);
  uint64_t latest = position_.load(std::memory_order_seq_cst);
  {
    std::lock_guard lock(mutex_);
    out.swap(others_);
  }
  if (!out.empty()) latest = position_.load(std::memory_order_seq_cst);
  const uint64_t sequence = latest >> 8;
  if (sequence > positionTaken_) {
    positionTaken_ = sequence;
    const ThreadMessage set{kSetPosition, latest & 0xff, 0, sequence};
    auto at = std::find_if(out.begin(), out.end(), [&](const ThreadMessage& m) { return m.sequence > sequence; });
    out.insert(at, set);
  }
}

}  // namespace kvaux::progress
