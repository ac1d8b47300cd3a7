#pragma once
// Reading and writing many keys of one INI file at once: a read looks at the
// file once (one revalidation of the cached file for every key asked), and
// the writes of one commit reach the file in one write.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvaux::options {

struct KeyQuery {
  std::string_view section;
  std::string_view key;
  std::optional<std::string> value;  // unquoted; empty optional when missing
};

// Fills every query's value from the file; an empty file name finds nothing.
void readKeys(const std::string& file, std::vector<KeyQuery>& queries);

struct KeyWrite {
  std::string section;
  std::string key;
  std::string value;
};

// Writes every entry; the file is written once. False when it could not be.
bool writeKeys(const std::string& file, const std::vector<KeyWrite>& writes);

}  // namespace kvaux::options
