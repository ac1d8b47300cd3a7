/*
 * Helpers that read the C locale's decimal separator, write fixed-notation numbers with it, and
 * detect real-number notation in entered text.
 */
#include "number_text.h"

#include <array>
#include <cctype>
#include <charconv>
#include <clocale>

namespace util::detail {

std::string userDecimalPoint() {
  const char* point = std::localeconv()->decimal_point;
  // A null or empty separator from the locale falls back to ".".
  return point && *point ? point : ".";
}

std::string formatFixed(double value, int decimals, std::string_view decimalPoint) {
  // Room for the 309 integer digits of the largest double, a sign, the point
  // and 100 decimals.
  std::array<char, 420> digits;
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                          std::chars_format::fixed, decimals);
  if (error != std::errc()) return {};
  std::string text(digits.data(), end);
  // to_chars always writes '.', which is swapped for the given separator: 3.14159 with 2 decimals
  // and "," gives "3,14".
  if (const auto point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, decimalPoint);
  return text;
}

bool hasRealNotation(std::string_view text, char decimalSeparator) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' || c == decimalSeparator) return true;
    // The preceding digit keeps names such as "exp" from counting as an exponent, while "2e3" does
    // count.
    if ((c == 'e' || c == 'E') && i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])))
      return true;
  }
  return false;
}

}  // namespace util::detail
