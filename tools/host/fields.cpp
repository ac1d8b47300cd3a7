/*
 * Turns numbers, fixed-size texts, blocks of bytes and strings into the value texts of the host's
 * field lines. Fixed-size texts stop at their first NUL or at their size and are cut for display,
 * while long blocks of numbers are reduced to a count and a digest. Strings are quoted, and UTF-16
 * text goes through `QString` to UTF-8 before that.
 */
#include "fields.h"

#include <cinttypes>
#include <cstdio>

#include <QString>

namespace kvaux::host {

std::string numberText(double value) {
  char text[40];
  // Ten significant digits in the shortest form: 0.25 gives "0.25" and 1.0/3 gives "0.3333333333".
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string numberText(long long value) { return std::to_string(value); }
std::string numberText(unsigned long long value) { return std::to_string(value); }

// Counting stops at a NUL or after `size` bytes, so a text filling its whole array without a NUL
// is still bounded. At most 80 characters are shown: a 100-character text gives its first 80 in
// quotes followed by "...".
std::string fixedText(const char* text, std::size_t size) {
  constexpr std::size_t kShown = 80;
  std::size_t length = 0;
  while (length < size && text[length]) ++length;
  std::string out = "\"" + std::string(text, std::min(length, kShown)) + "\"";
  if (length > kShown) out += "...";
  return out;
}

// `count` is only printed, while all `size` bytes are hashed; the text looks like "12 values,
// digest " followed by 16 hex digits.
std::string digestText(const void* data, std::size_t size, std::size_t count) {
  // FNV-1a over the bytes: equal contents give equal text, a change shows.
  uint64_t hash = 14695981039346656037ull;
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  char text[64];
  std::snprintf(text, sizeof text, "%zu values, digest %016" PRIx64, count, hash);
  return text;
}

void describe(Fields& out, const std::string& name, const std::string& text) {
  // Quotes marks inside the text are not escaped.
  out.push_back({name, "\"" + text + "\""});
}

// Converted from UTF-16 to UTF-8 through `QString`, then quoted like any other string.
void describe(Fields& out, const std::string& name, const std::u16string& text) {
  describe(out, name, QString::fromStdU16String(text).toStdString());
}

}  // namespace kvaux::host
