/*
 * Runs vsnprintf and vsscanf under the "C" locale, which is made current on the calling thread for
 * just that call. CLocaleScope switches with uselocale and restores the saved locale in its
 * destructor, so the thread's own locale is back even when the call fails. The "C" locale object
 * is created once and shared by both functions.
 */
#include "platform/c_format.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace kvaux::platform {
namespace {

locale_t cLocale() {
  // Created on first use and kept for the life of the process; the static initialisation runs once
  // even when threads race into it.
  static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c;
}

// Makes the "C" locale current on this thread for its lifetime.
class CLocaleScope {
 public:
  CLocaleScope() : saved_(uselocale(cLocale())) {}
  ~CLocaleScope() { uselocale(saved_); }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t saved_;
};

}  // namespace

std::string formatC(const char* format, ...) {
  CLocaleScope scope;
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // This first pass only measures the output and consumes copy, which leaves args unread for the
  // second pass.
  const int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
  // The buffer holds n bytes plus room for the terminator vsnprintf writes. An n of 0, or a
  // negative n from an error, gives an empty string.
  if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, args);
  va_end(args);
  return out;
}

int scanC(const char* text, const char* format, ...) {
  CLocaleScope scope;
  va_list args;
  va_start(args, format);
  const int n = std::vsscanf(text, format, args);
  va_end(args);
  return n;
}

}  // namespace kvaux::platform
