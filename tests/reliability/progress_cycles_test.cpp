// Ten thousand opens, updates and closes of the progress window (the window
// that draws nowhere): every close ends its thread, none is left running,
// and memory stays where it was after the first cycles.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "messages/progress_bar.h"

namespace kvaux::progress {
namespace {

constexpr int kCycles = 10'000;
constexpr int kWarmUp = 200;

long threadCount() {
  long n = 0;
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> value;
      return value;
    }
    status.ignore(1 << 10, '\n');
  }
  return value;
}

TEST(ProgressCycles, LeaveNoThreadAndNoMemory) {
  unsetenv("DISPLAY");
  const long threadsBefore = threadCount();
  long residentAfterWarmUp = 0;
  int failed = 0;
  for (int cycle = 0; cycle < kCycles; ++cycle) {
    failed += KVAux_ProgressBar_Open(0, "Cycles", 0, 0) == 0;
    KVAux_ProgressBar_Update(cycle % 101);
    KVAux_ProgressBar_Close();
    failed += progressBar().lastExitCode() != 0;
    if (cycle + 1 == kWarmUp) residentAfterWarmUp = residentKilobytes();
  }
  EXPECT_EQ(failed, 0);
  EXPECT_EQ(threadCount(), threadsBefore);
#ifndef KVAUX_SANITIZED
  EXPECT_LE(residentKilobytes() - residentAfterWarmUp, 64) << "kilobytes grown over " << kCycles - kWarmUp << " cycles";
#endif
}

}  // namespace
}  // namespace kvaux::progress
