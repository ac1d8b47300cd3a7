#pragma once
// The host's table of file formats, kept in section "FileOpenSave" of the
// settings file: one key per format, its value the eight other fields
//   description, "extensions",toLibrary,fromLibrary,toEntry,fromEntry,directory,appendMode
// The fields are neither quoted nor escaped, so a field may hold no comma,
// double quote or line break; formatProblem() says which field breaks that
// rule before a format is written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvaux::options {

struct FileFormat {
  std::string key;
  std::string description;
  std::string extensions;
  std::string toLibrary;    // "To DSN" translator library
  std::string fromLibrary;  // "From DSN" translator library
  std::string toEntry;      // "To DSN" entry point
  std::string fromEntry;    // "From DSN" entry point
  std::string directory;
  std::string appendMode;   // "APPEND_NEVER", "APPEND_TRUE", "APPEND_FALSE" or "APPEND_ALWAYS"
  bool operator==(const FileFormat&) const = default;
};

// The fields of a value: split at the commas (fields past the eighth are
// dropped, missing ones are empty), each trimmed of blanks, the extensions
// also of double quotes.
FileFormat parseFileFormat(std::string_view key, std::string_view value);
std::string fileFormatValue(const FileFormat& format);

// The section's entries in order; a key already taken (compared without
// regard to case) gets "_n" appended, n the first number from 1 that makes
// it new.
std::vector<FileFormat> parseFileFormats(const std::vector<std::pair<std::string, std::string>>& entries);
// `key` itself when no format has it, else the first free "key_n".
std::string unusedKey(const std::vector<FileFormat>& formats, const std::string& key);
bool sameKey(std::string_view a, std::string_view b);

// Why a format cannot be written as it is, naming the first bad field by
// its place in the format (0 key, 1 description, ... 8 append mode); nothing
// when it can. A key must be non-empty, without '=', line breaks, leading
// blanks or a leading ';' or '['; the other fields without ',', '"' or line
// breaks, and all without leading or trailing blanks (reading trims them).
struct FieldProblem {
  int field;
};
std::optional<FieldProblem> formatProblem(const FileFormat& format);
bool keyUsable(std::string_view key);
bool fieldUsable(std::string_view field);

}  // namespace kvaux::options
