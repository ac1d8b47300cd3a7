/*
 * Checks ExpressionParser::evaluate with ',' as the decimal mark: both ',' and '.' are read as
 * decimal points, ';' separates function arguments, and "2,54cm" converts to 1. With a single
 * argument "max(1,2)" reads 1,2 as 1.2; a bare ';', a second decimal mark or an unclosed call is
 * refused.
 */
#include "expression_parser.h"

#include <gtest/gtest.h>

namespace {

using util::detail::ExpressionParser;

TEST(ExpressionParser, ReadsDecimalCommaAndPointWithSemicolonArguments) {
  ExpressionParser parser;
  const std::pair<const char*, double> cases[] = {
      {"1,5", 1.5},       {"1.5", 1.5},           {"-2,5*2", -5},
      {"max(1,5;2)", 2},  {"max(1.5;0,5)", 1.5},  {"2,54cm", 1},
      {"1,5e2", 150},     {"max(1,2)", 1.2},
  };
  for (const auto& [text, value] : cases) {
    const auto result = parser.evaluate(text, ',');
    ASSERT_TRUE(result) << text;
    EXPECT_DOUBLE_EQ(*result, value) << text;
  }
  for (const char* text : {"1;2", "1,5,3", "1.5,3", "max(1,2;"})
    EXPECT_FALSE(parser.evaluate(text, ',')) << text;
}

// After a comma evaluation, an evaluation with '.' reads ',' as an argument separator again, so
// max(1,2) is 2.
TEST(ExpressionParser, LeavesPointSeparatorAfterCommaEvaluation) {
  ExpressionParser parser;
  ASSERT_TRUE(parser.evaluate("1,5", ','));
  const auto result = parser.evaluate("max(1,2)", '.');
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 2);
}

}  // namespace
