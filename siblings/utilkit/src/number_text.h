#pragma once

#include <string>
#include <string_view>

namespace util::detail {

// The decimal separator of the C library's LC_NUMERIC locale; "." when the
// locale gives none.
std::string userDecimalPoint();

// value in fixed notation with the given decimals (0 to 100) and the given
// decimal separator.
std::string formatFixed(double value, int decimals, std::string_view decimalPoint);

// True when the text writes a number with a fraction or an exponent: it holds
// a point or decimalSeparator, or a digit followed by e or E.
bool hasRealNotation(std::string_view text, char decimalSeparator);

}  // namespace util::detail
