/*
 * Checks that FpControlScope restores, on leaving, the rounding mode and the exception traps
 * changed inside it. At the end the test puts back the whole environment.
 */
#include <gtest/gtest.h>

#include <cfenv>

#include "platform/fp_control.h"

namespace {

TEST(FpControl, RoundingAndMasksComeBack) {
  const int rounding = std::fegetround();
  fenv_t before;
  std::fegetenv(&before);
  {
    kvaux::platform::FpControlScope scope;
    std::fesetround(FE_UPWARD);
    feenableexcept(FE_DIVBYZERO);
  }
  EXPECT_EQ(std::fegetround(), rounding);
  EXPECT_EQ(fegetexcept() & FE_DIVBYZERO, 0);
  std::fesetenv(&before);
}

}  // namespace
