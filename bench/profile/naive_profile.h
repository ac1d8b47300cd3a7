#pragma once
// The baseline the cached profile functions are measured against: every
// call opens, reads and scans the whole file, as a plain implementation of
// the profile functions would.
#include <string>

namespace kvaux::bench {

std::string naiveReadString(const std::string& file, const std::string& section, const std::string& key,
                            const std::string& def);

}  // namespace kvaux::bench
