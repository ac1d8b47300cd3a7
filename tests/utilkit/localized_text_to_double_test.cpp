/*
 * Checks CLocalizedTextToDouble::calculate, which evaluates number text and expressions into a
 * symbol_struct holding a value and a type, either integer or real. A whole result from integer
 * operands is integer ("6/2"), while a decimal point, exponent or fractional result makes it real
 * ("2.0", "7/2"). Unit suffixes convert to inches, or to millimetres after setMetric(true).
 * Failures return a code and leave the result untouched; formatDouble writes a fixed number of
 * decimals following the numeric locale.
 */
#include "utilkit/localized_text_to_double.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <numbers>
#include <string>

namespace {

// One expected outcome: value and integer-or-real type.
struct Case {
  const char* text;
  double value;
  int type;
};

constexpr int kInt = CLocalizedTextToDouble::kIntegerType;
constexpr int kReal = CLocalizedTextToDouble::kRealType;

void expectCases(CLocalizedTextToDouble& converter, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // The result starts at -1/-1 so a call that did not fill it fails the checks.
    symbol_struct result{-1, -1};
    ASSERT_EQ(converter.calculate(c.text, &result), CLocalizedTextToDouble::kOk) << c.text;
    // The tolerance allows for rounding in the trigonometric and pi results.
    EXPECT_NEAR(result.value, c.value, 1e-12) << c.text;
    EXPECT_EQ(result.type, c.type) << c.text;
  }
}

TEST(LocalizedTextToDouble, EvaluatesNumbersAndExpressions) {
  CLocalizedTextToDouble converter;
  expectCases(converter, {
      {"12", 12, kInt},
      {"-7", -7, kInt},
      {"2.5", 2.5, kReal},
      {".5", 0.5, kReal},
      {"2.0", 2, kReal},
      {"1e3", 1000, kReal},
      {"3000000000", 3e9, kReal},
      {"2+3*4", 14, kInt},
      {"(2+3)*4", 20, kInt},
      {"2^10", 1024, kInt},
      {"-2^2", -4, kInt},
      {"2*-3", -6, kInt},
      {"-(1.5+1)", -2.5, kReal},
      {"7/2", 3.5, kReal},
      {"6/2", 3, kInt},
      {"sqrt(16)", 4, kInt},
      {"abs(-3.5)", 3.5, kReal},
      {"pi", std::numbers::pi, kReal},
      {"sin(pi/6)", 0.5, kReal},
      {"cosd(60)", 0.5, kReal},
      {"atand(1)/2", 22.5, kReal},
      {"max(3,4.5)", 4.5, kReal},
      {"ln(exp(1.5))", 1.5, kReal},
      {"12 ", 12, kInt},
  });
}

// Inches by default: 25.4mm and 2.54cm both give 1 (real); "1in" keeps the integer type. In metric
// mode 1in is 25.4 and 1in-4mm is 25.4 - 4 = 21.4.
TEST(LocalizedTextToDouble, ConvertsUnitSuffixesToCurrentUnits) {
  CLocalizedTextToDouble converter;
  expectCases(converter, {
      {"25.4mm", 1, kReal},
      {"2.54cm", 1, kReal},
      {"1in", 1, kInt},
      {"2 in", 2, kInt},
      {"1in+25.4mm", 2, kReal},
  });
  converter.setMetric(true);
  EXPECT_TRUE(converter.isMetric());
  expectCases(converter, {
      {"1in", 25.4, kReal},
      {"5mm", 5, kInt},
      {"1cm", 10, kInt},
      {"1in-4mm", 21.4, kReal},
  });
  // Switching back returns to inches, so 1in is 1 again.
  converter.setMetric(false);
  expectCases(converter, {{"1in", 1, kInt}});
}

// Malformed text, a decimal comma in the "C" locale and the unknown unit "m" give
// kInvalidExpression; division by zero, sqrt(-1) and overflow give kNotFinite. Each call starts
// from 7/7.5, which must survive unchanged.
TEST(LocalizedTextToDouble, RefusesTextThatIsNoNumberAndLeavesResult) {
  CLocalizedTextToDouble converter;
  const std::pair<const char*, int> cases[] = {
      {"", CLocalizedTextToDouble::kInvalidExpression},
      {"abc", CLocalizedTextToDouble::kInvalidExpression},
      {"12abc", CLocalizedTextToDouble::kInvalidExpression},
      {"1+", CLocalizedTextToDouble::kInvalidExpression},
      {"(1+2", CLocalizedTextToDouble::kInvalidExpression},
      {"2 3", CLocalizedTextToDouble::kInvalidExpression},
      {"1.5.3", CLocalizedTextToDouble::kInvalidExpression},
      {"1,5", CLocalizedTextToDouble::kInvalidExpression},
      {"5m", CLocalizedTextToDouble::kInvalidExpression},
      {"1/0", CLocalizedTextToDouble::kNotFinite},
      {"sqrt(-1)", CLocalizedTextToDouble::kNotFinite},
      {"1e308*10", CLocalizedTextToDouble::kNotFinite},
  };
  for (const auto& [text, code] : cases) {
    symbol_struct result{7, 7.5};
    EXPECT_EQ(converter.calculate(text, &result), code) << text;
    EXPECT_EQ(result.type, 7) << text;
    EXPECT_EQ(result.value, 7.5) << text;
  }
  symbol_struct result{};
  // A null text or a null result pointer is refused as well.
  EXPECT_NE(converter.calculate(nullptr, &result), CLocalizedTextToDouble::kOk);
  EXPECT_NE(converter.calculate("1", nullptr), CLocalizedTextToDouble::kOk);
}

TEST(LocalizedTextToDouble, FormatsWithDecimals) {
  EXPECT_EQ(_gLocalizedDouble.formatDouble(2.5, 4), "2.5000");
  EXPECT_EQ(_gLocalizedDouble.formatDouble(-1.23456, 2), "-1.23");
  EXPECT_EQ(_gLocalizedDouble.formatDouble(3, 0), "3");
  // A negative decimal count acts as 0.
  EXPECT_EQ(_gLocalizedDouble.formatDouble(3, -2), "3");

  char text[8];
  // "12.5000" is 7 characters plus the terminator, which fits 8 bytes; "123.5000" needs 9, so the
  // call fails and leaves an empty string.
  EXPECT_TRUE(_gLocalizedDouble.formatDouble(text, sizeof text, 12.5, 4));
  EXPECT_STREQ(text, "12.5000");
  EXPECT_FALSE(_gLocalizedDouble.formatDouble(text, sizeof text, 123.5, 4));
  EXPECT_STREQ(text, "");
}

// Runs only where the machine has a German locale.
TEST(LocalizedTextToDouble, FollowsTheUserLocale) {
  // The locale is set back to "C" before any ASSERT, because a failing ASSERT returns early and
  // would leave the German locale in place for later tests.
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  CLocalizedTextToDouble converter;
  symbol_struct result{};
  // In the German locale ',' is the decimal mark and ';' separates arguments.
  const int code = converter.calculate("max(1,5;2,25)", &result);
  const std::string formatted = converter.formatDouble(2.5, 2);
  std::setlocale(LC_NUMERIC, "C");
  ASSERT_EQ(code, CLocalizedTextToDouble::kOk);
  EXPECT_EQ(result.value, 2.25);
  EXPECT_EQ(formatted, "2,50");
}

}  // namespace
