/*
 * Escaping replaces each character listed in kEscapes with '%' and its code. Unescaping matches
 * '%' plus the next two characters against the same table, so both directions share one list.
 */
#include "options/send_mail_text.h"

#include <cctype>
#include <utility>

namespace kvaux::options {
namespace {

constexpr std::pair<char, std::string_view> kEscapes[] = {{'\r', "0D"}, {'\n', "0A"}, {'"', "22"}, {'%', "25"}};

bool sameHex(std::string_view a, std::string_view b) {
  // The match ignores case on the read side, so "%0d" reads back as a carriage return.
  return std::toupper(static_cast<unsigned char>(a[0])) == b[0] &&
         std::toupper(static_cast<unsigned char>(a[1])) == b[1];
}

}  // namespace

std::string escapeSendMailValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    bool escaped = false;
    for (const auto& [plain, code] : kEscapes) {
      if (c != plain) continue;
      // For example, "50%\n" becomes "50%25%0A".
      out += '%';
      out += code;
      escaped = true;
    }
    if (!escaped) out += c;
  }
  return out;
}

std::string unescapeSendMailValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (size_t i = 0; i < value.size(); ++i) {
    bool unescaped = false;
    // Two characters must follow the '%'. A '%' closer to the end is copied as it is.
    if (value[i] == '%' && i + 2 < value.size()) {
      const std::string_view hex = value.substr(i + 1, 2);
      for (const auto& [plain, code] : kEscapes) {
        if (!sameHex(hex, code)) continue;
        out += plain;
        // Skips the two code characters; the loop's ++i then moves past the second.
        i += 2;
        unescaped = true;
        break;
      }
    }
    if (!unescaped) out += value[i];
  }
  return out;
}

}  // namespace kvaux::options
