// The progress window's protocol without a display: the same thread and
// loop, with a window that draws nowhere.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <thread>

#include "messages/progress_bar.h"

namespace kvaux::progress {
namespace {

using namespace std::chrono_literals;

// Polls every 5 ms because the conditions read fields that the progress thread updates; on timeout
// it returns false, so a test fails instead of hanging.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds limit = 3000ms) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

class ProgressProtocol : public ::testing::Test {
 protected:
  // With no DISPLAY the bar runs without an X server, as these tests require.
  void SetUp() override { unsetenv("DISPLAY"); }
  // Close returns 0 when nothing is open, so it can run after every test; limits and opener are
  // reset so that one test's settings never reach the next.
  void TearDown() override {
    KVAux_ProgressBar_Close();
    progressBar().setLimits({});
    progressBar().setSurfaceOpener(nullptr);
  }
  // The shared pointer keeps a window's observation readable after close or abandonment, which the
  // last test relies on.
  static std::shared_ptr<const Observation> window() { return progressBar().observed(); }
};

TEST_F(ProgressProtocol, AutoAdvanceStartsAtTheStartAndStepsOnceASecondUntilAnUpdate) {
  const auto opened = std::chrono::steady_clock::now();
  ASSERT_EQ(KVAux_ProgressBar_Open(0, "Saving", 20, 8), 1);
  auto w = window();
  ASSERT_TRUE(w);
  // Opening with 20 shows the bar at once at 20; the positions that follow go 30, then 40, each
  // about a second apart.
  EXPECT_TRUE(eventually([&] { return w->titlePainted && w->barExists && w->position == 20; }));
  EXPECT_TRUE(eventually([&] { return w->position == 30; }, 2500ms));
  EXPECT_GE(std::chrono::steady_clock::now() - opened, 900ms);
  EXPECT_TRUE(eventually([&] { return w->position == 40; }, 2500ms));

  // Update returns 0 and ends auto-advance; the 1.3 s wait shows no further step arrives.
  EXPECT_EQ(KVAux_ProgressBar_Update(75), 0);
  EXPECT_TRUE(eventually([&] { return w->position == 75 && !w->autoAdvancing; }));
  std::this_thread::sleep_for(1300ms);
  EXPECT_EQ(w->position, 75);
}

TEST_F(ProgressProtocol, ShortStepsReachTheEndAndStop) {
  ASSERT_EQ(KVAux_ProgressBar_Open(0, "", 90, 2), 1);
  auto w = window();
  // Starting at 90, the second step stops at 100 rather than passing it; an empty title is never
  // painted.
  EXPECT_TRUE(eventually([&] { return w->position == 100 && !w->autoAdvancing; }, 4000ms));
  EXPECT_FALSE(w->titlePainted);
}

TEST_F(ProgressProtocol, WithoutSecondsTheBarComesWithTheFirstUpdate) {
  ASSERT_EQ(KVAux_ProgressBar_Open(0, "Loading", 0, 0), 1);
  auto w = window();
  ASSERT_TRUE(eventually([&] { return w->titlePainted.load(); }));
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(w->barExists);
  KVAux_ProgressBar_Update(-3);
  // Update(-3) creates the bar at 0, and 250 is held at 100.
  EXPECT_TRUE(eventually([&] { return w->barExists && w->position == 0; }));
  KVAux_ProgressBar_Update(250);
  EXPECT_TRUE(eventually([&] { return w->position == 100; }));
}

TEST_F(ProgressProtocol, ASecondOpenChangesOnlyTheCentringWindow) {
  ASSERT_EQ(KVAux_ProgressBar_Open(11, "First", 0, 0), 1);
  auto first = window();
  ASSERT_EQ(KVAux_ProgressBar_Open(22, "Second", 50, 3), 1);
  // A second Open reuses the running window: only the centring window changes, and its start and
  // seconds are ignored.
  EXPECT_EQ(window(), first);
  EXPECT_EQ(progressBar().centringWindow(), 22u);
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(first->barExists);
  EXPECT_FALSE(first->autoAdvancing);
}

TEST_F(ProgressProtocol, CloseEndsTheThreadOnceAndUpdatesWithoutABarDoNothing) {
  EXPECT_EQ(KVAux_ProgressBar_Update(10), 0);
  // Update and Close return 0 while no bar has been opened.
  EXPECT_EQ(KVAux_ProgressBar_Close(), 0);
  ASSERT_EQ(KVAux_ProgressBar_Open(0, "Once", 0, 5), 1);
  EXPECT_EQ(KVAux_ProgressBar_Close(), 1);
  EXPECT_EQ(progressBar().lastExitCode(), 0);
  EXPECT_FALSE(window());
  // The first Close ended the thread and cleared the observation, so a second Close finds nothing.
  EXPECT_EQ(KVAux_ProgressBar_Close(), 0);
  // A new open starts a new thread.
  ASSERT_EQ(KVAux_ProgressBar_Open(0, "Twice", 0, 0), 1);
  EXPECT_TRUE(window());
  EXPECT_EQ(KVAux_ProgressBar_Close(), 1);
}

TEST_F(ProgressProtocol, AWindowThatCannotBeMadeMakesOpenWaitAndCloseStillEnds) {
  // The second limit is the one the next test shortens so that Close gives up on the thread.
  progressBar().setLimits({200ms, 9000ms});
  // An opener that yields no surface makes window creation fail; Open still returns 1 after
  // reporting both errors on stderr.
  progressBar().setSurfaceOpener([] { return std::unique_ptr<ProgressSurface>(); });
  testing::internal::CaptureStderr();
  EXPECT_EQ(KVAux_ProgressBar_Open(0, "Broken", 0, 5), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("kvaux: Unable to register class SplashWnd\n"), std::string::npos);
  EXPECT_NE(said.find("kvaux: Error starting SplashThread\n"), std::string::npos);
  EXPECT_EQ(KVAux_ProgressBar_Update(50), 0);
  EXPECT_EQ(KVAux_ProgressBar_Close(), 1);
  EXPECT_EQ(progressBar().lastExitCode(), 0);
}

// A window whose drawing never returns until the test lets it.
class StuckSurface : public ProgressSurface {
 public:
  explicit StuckSurface(std::shared_future<void> release) : release_(std::move(release)) {}
  Rect hostRect(uintptr_t) override { return {0, 0, 800, 600}; }
  bool create(const Rect&, const std::string&) override { return true; }
  void show() override {}
  uint32_t windowId() const override { return 0; }
  int eventFd() const override { return -1; }
  bool dispatchEvents() override { return false; }
  void fillBackground() override {}
  void drawTitle(const std::string&, int, int) override {}
  // Drawing the bar blocks until the test fulfils the promise, which hangs the progress thread
  // inside drawBar.
  void drawBar(const Rect&, int, int, int) override { release_.wait(); }
  void flush() override {}

 private:
  std::shared_future<void> release_;
};

TEST_F(ProgressProtocol, AThreadThatDoesNotEndIsAbandonedAndTheNextBarIsItsOwn) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // The 300 ms limit makes Close stop waiting for the hung thread and report kAbandonedExitCode.
  progressBar().setLimits({5000ms, 300ms});
  progressBar().setSurfaceOpener([released] { return std::make_unique<StuckSurface>(released); });
  ASSERT_EQ(KVAux_ProgressBar_Open(0, "Stuck", 0, 0), 1);
  auto stuck = window();
  KVAux_ProgressBar_Update(40);
  ASSERT_TRUE(eventually([&] { return stuck->position == 40; }));
  std::this_thread::sleep_for(20ms);  // the thread now hangs drawing the bar
  EXPECT_EQ(KVAux_ProgressBar_Close(), 1);
  EXPECT_EQ(progressBar().lastExitCode(), kAbandonedExitCode);

  progressBar().setSurfaceOpener(nullptr);
  ASSERT_EQ(KVAux_ProgressBar_Open(0, "Next", 0, 0), 1);
  auto next = window();
  // After abandonment the next Open starts its own thread and observation instead of reusing the
  // stuck one.
  EXPECT_NE(next, stuck);
  KVAux_ProgressBar_Update(70);
  EXPECT_TRUE(eventually([&] { return next->position == 70; }));
  // The abandoned thread wakes, finishes its own bar and ends on its own.
  release.set_value();
  std::this_thread::sleep_for(50ms);
  // Once released, the old thread finishes drawing its own bar at 40 and does not touch the new
  // window.
  EXPECT_EQ(stuck->position, 40);
  EXPECT_EQ(next->position, 70);
  EXPECT_EQ(KVAux_ProgressBar_Close(), 1);
  EXPECT_EQ(progressBar().lastExitCode(), 0);
}

}  // namespace
}  // namespace kvaux::progress
