#pragma once
// Private-profile (INI) functions with the semantics stored files rely on:
// case-insensitive section and key names, trimmed names and values, quoted
// values returned without their quotes, ';' comment lines, LF and CRLF files.
// Parsed files are cached per path and revalidated on every call, so repeated
// reads cost a lookup; writes replace the file atomically and keep every other
// line as it was. An empty file name reads defaults and writes nothing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvaux::profile {

using Entry = std::pair<std::string, std::string>;

// Copies the value (or `def` without its trailing blanks when the key is
// missing) into `buf`, truncated to `size - 1` characters and always
// terminated; returns the characters copied.
unsigned readString(std::string_view file, std::string_view section, std::string_view key,
                    std::string_view def, char* buf, unsigned size);
std::string readString(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view def = {});
// Missing key or empty value gives `def`; otherwise the leading sign and
// digits of the value, 0 when it does not start with a number.
int readInt(std::string_view file, std::string_view section, std::string_view key, int def);

// A null `value` deletes the key; a null `key` deletes the section (every
// key or section of that name, so no shadowed duplicate resurfaces).
// Returns false when the file could not be written (it is then left alone),
// and for text the file could not read back as written: a line break in any
// part, '=' in a key name, ']' in a section name, a key name that is empty or
// starts with ';' or '['.
bool writeString(std::string_view file, const char* section, const char* key, const char* value);

// The keys of the section in file order, duplicates included, values
// trimmed but with their quotes.
std::vector<Entry> readSection(std::string_view file, std::string_view section);
// Replaces every key of the section with `entries` (the section is created
// at the end of the file when missing).
bool writeSection(std::string_view file, std::string_view section, const std::vector<Entry>& entries);
// Section names in file order, each name once.
std::vector<std::string> sectionNames(std::string_view file);

}  // namespace kvaux::profile
