// The progress thread's queue keeps the posting order between positions and
// other messages while positions skip the lock.
#include <gtest/gtest.h>

#include <vector>

#include "messages/progress_mailbox.h"

namespace kvaux::progress {
namespace {

std::vector<uint32_t> kinds(const std::vector<ThreadMessage>& messages) {
  std::vector<uint32_t> out;
  for (const ThreadMessage& m : messages) out.push_back(m.message);
  return out;
}

TEST(Mailbox, PositionsTakeTheirPlaceAmongOtherMessagesAndOnlyTheLatestCounts) {
  Mailbox box;
  std::vector<ThreadMessage> taken;
  box.post(kAutoAdvance, 20 | 100 << 16, 8);
  box.postPosition(30);
  box.postPosition(140);
  box.take(taken);
  ASSERT_EQ(kinds(taken), (std::vector<uint32_t>{kAutoAdvance, kSetPosition}));
  EXPECT_EQ(taken[1].wParam, 100u);

  box.postPosition(-5);
  box.post(kQuit, 0, 0);
  box.take(taken);
  ASSERT_EQ(kinds(taken), (std::vector<uint32_t>{kSetPosition, kQuit}));
  EXPECT_EQ(taken[0].wParam, 0u);

  box.take(taken);
  EXPECT_TRUE(taken.empty());
}

}  // namespace
}  // namespace kvaux::progress
