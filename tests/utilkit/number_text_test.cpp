/*
 * Checks formatFixed, which writes a number with a given count of decimals and a given separator,
 * and hasRealNotation, which tells whether text contains a decimal mark or an exponent.
 */
#include "number_text.h"

#include <gtest/gtest.h>

namespace {

using util::detail::formatFixed;
using util::detail::hasRealNotation;

TEST(NumberText, FormatsFixedWithGivenSeparator) {
  EXPECT_EQ(formatFixed(2.5, 4, "."), "2.5000");
  EXPECT_EQ(formatFixed(2.5, 4, ","), "2,5000");
  EXPECT_EQ(formatFixed(1e-9, 8, "."), "0.00000000");
  EXPECT_EQ(formatFixed(1e8, 8, "."), "100000000.00000000");
  // -0.005 rounds away from zero to -0.01.
  EXPECT_EQ(formatFixed(-0.005, 2, "."), "-0.01");
  EXPECT_EQ(formatFixed(42, 0, ","), "42");
}

TEST(NumberText, RecognisesFractionsAndExponents) {
  const std::pair<const char*, bool> cases[] = {
      {"12", false}, {"max(1;2)", false}, {"exp(1)", false}, {"12.", true},
      {"1e3", true}, {"2E-1", true},      {"1,5", true},
  };
  for (const auto& [text, real] : cases) EXPECT_EQ(hasRealNotation(text, ','), real) << text;
  // With '.' as the mark, the comma in max(1,2) is a separator and not a decimal mark.
  EXPECT_FALSE(hasRealNotation("max(1,2)", '.'));
}

}  // namespace
