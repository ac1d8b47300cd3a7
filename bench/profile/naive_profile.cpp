/*
 * Reads one value from an INI-style file by opening and scanning the whole file on each call.
 * Blank lines and lines starting with ';' are skipped, and section and key names match
 * case-insensitively after trimming. The first matching key wins, and the default is returned when
 * nothing matches or the file cannot be opened.
 */
#include "naive_profile.h"

#include <fstream>
#include <strings.h>

namespace kvaux::bench {
namespace {

std::string trim(const std::string& s) {
  auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string naiveReadString(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& def) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    std::string t = trim(line);
    if (t.empty() || t[0] == ';') continue;
    if (t[0] == '[') {
      auto close = t.find(']');
      // A header with no closing ']' leaves no section current, so its keys are ignored.
      inSection = close != std::string::npos && ::strcasecmp(trim(t.substr(1, close - 1)).c_str(), section.c_str()) == 0;
      continue;
    }
    auto eq = t.find('=');
    if (inSection && eq != std::string::npos && ::strcasecmp(trim(t.substr(0, eq)).c_str(), key.c_str()) == 0)
      return trim(t.substr(eq + 1));
  }
  return def;
}

}  // namespace kvaux::bench
