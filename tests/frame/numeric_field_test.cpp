#include <gtest/gtest.h>

#include <climits>

#include "frame/app.h"
#include "frame/numeric_field.h"

namespace kvaux {
namespace {

TEST(NumericField, Evaluation) {
  EXPECT_EQ(evaluateNumber(" \t2*3"), 6.0);
  EXPECT_EQ(evaluateNumber("1/4"), 0.25);
  EXPECT_FALSE(evaluateNumber("1/0"));
  EXPECT_FALSE(evaluateNumber("abc"));
  EXPECT_FALSE(evaluateNumber(QString(300, QLatin1Char('1'))));
  EXPECT_FALSE(evaluateNumber(QString(256, QLatin1Char('1'))));
}

TEST(NumericField, ShowingSnapsTinyValuesAndUsesDecimals) {
  theApp().decimals = 4;
  EXPECT_EQ(formatForField(2.5), "2.5000");
  EXPECT_EQ(formatForField(1e-9), "0.0000");
  EXPECT_EQ(formatForField(-1e-9), "0.0000");
  EXPECT_EQ(formatPlain(1e-8), "0.0000");
  theApp().decimals = 8;
}

// The host may set any count: what the range message and "=" show is bounded
// as the fields are (a count of INT_MAX once took 4 GB), and the count the
// host set stays as it set it.
TEST(NumericField, BoundsAnyDecimalsCountTheHostSets) {
  for (int count : {INT_MAX, 100'000'000, 1'000'000, 101, -1, INT_MIN}) {
    theApp().decimals = count;
    EXPECT_LE(formatPlain(2.5).size(), 102) << count;
    EXPECT_LE(formatForField(2.5).size(), 102) << count;
    EXPECT_EQ(theApp().decimals, count);
  }
  theApp().decimals = 8;
}

}  // namespace
}  // namespace kvaux
