/*
 * Prefixes each text with "kvaux: ", writes it to standard error in one fwrite and flushes at
 * once.
 */
#include "platform/debug_output.h"

#include <cstdio>
#include <string>

namespace kvaux::platform {

void debugOutput(std::string_view text) {
  std::string line = "kvaux: ";
  line.append(text);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace kvaux::platform
