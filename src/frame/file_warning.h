#pragma once
// The warning shown when a file of the library's (a scheme file, a settings
// file) could not be written, so the user knows the change did not last.
#include <string_view>

namespace kvaux {

void warnFileNotWritten(std::string_view path);

}  // namespace kvaux
