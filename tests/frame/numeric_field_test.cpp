#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kvaux
