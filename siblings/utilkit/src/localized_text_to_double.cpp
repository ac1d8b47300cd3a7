/*
 * Implements number parsing and formatting in the user's locale. calculate reads the separator,
 * evaluates through the expression parser, rejects non-finite results and classifies the value.
 * Formatting goes through formatFixed with the same separator.
 */
#include "utilkit/localized_text_to_double.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "expression_parser.h"
#include "number_text.h"

struct CLocalizedTextToDouble::Impl {
  util::detail::ExpressionParser parser;
  bool metric = false;
};

CLocalizedTextToDouble _gLocalizedDouble;

namespace {

// muParser takes a single-byte separator; a locale whose separator is longer
// is read with a point.
char parserDecimalSeparator(const std::string& decimalPoint) {
  // A separator longer than one byte falls back to '.'.
  return decimalPoint.size() == 1 ? decimalPoint[0] : '.';
}

bool fitsInt32(double value) {
  return value >= std::numeric_limits<std::int32_t>::min() &&
         value <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

CLocalizedTextToDouble::CLocalizedTextToDouble() : impl_(std::make_unique<Impl>()) {}

CLocalizedTextToDouble::~CLocalizedTextToDouble() = default;

int CLocalizedTextToDouble::calculate(const char* text, symbol_struct* result) {
  // A null text or result counts as an invalid expression; result is untouched.
  if (!text || !result) return kInvalidExpression;
  const char separator = parserDecimalSeparator(util::detail::userDecimalPoint());
  const std::optional<double> value = impl_->parser.evaluate(text, separator);
  if (!value) return kInvalidExpression;
  if (!std::isfinite(*value)) return kNotFinite;
  // "2*3" gives 6 as an integer. "6.0" and "6e0" give real because of their notation, and
  // "3000000000" gives real because it exceeds int32.
  const bool integer = std::trunc(*value) == *value && fitsInt32(*value) &&
                       !util::detail::hasRealNotation(text, separator);
  result->type = integer ? kIntegerType : kRealType;
  result->value = *value;
  return kOk;
}

bool CLocalizedTextToDouble::formatDouble(char* out, size_t outSize, double value,
                                          int decimals) const {
  if (!out || outSize == 0) return false;
  const std::string text = formatDouble(value, decimals);
  // For outSize 4, "3.14" needs 5 bytes with the terminator, so out becomes empty and false is
  // returned. An empty text, from a formatting failure, also returns false.
  if (text.empty() || text.size() >= outSize) {
    out[0] = '\0';
    return false;
  }
  std::memcpy(out, text.c_str(), text.size() + 1);
  return true;
}

std::string CLocalizedTextToDouble::formatDouble(double value, int decimals) const {
  // Decimals outside 0 to 100 are clamped, so -3 formats as 0 decimals.
  return util::detail::formatFixed(value, std::clamp(decimals, 0, kMaxDecimals),
                                   util::detail::userDecimalPoint());
}

void CLocalizedTextToDouble::setMetric(bool metric) {
  // Skipping an unchanged setting avoids clearing and redefining the parser's postfix units.
  if (metric == impl_->metric) return;
  impl_->parser.setMetric(metric);
  impl_->metric = metric;
}

bool CLocalizedTextToDouble::isMetric() const { return impl_->metric; }
