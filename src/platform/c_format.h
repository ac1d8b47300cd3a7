#pragma once
// printf and scanf in the "C" locale, whatever locale the host set: the
// number formats of the settings files and of the "=" key use a point as
// decimal separator on every desktop.
#include <string>

namespace kvaux::platform {

std::string formatC(const char* format, ...) __attribute__((format(printf, 1, 2)));
int scanC(const char* text, const char* format, ...) __attribute__((format(scanf, 2, 3)));

}  // namespace kvaux::platform
