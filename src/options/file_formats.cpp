/*
 * Reads and writes the file-format entries of the settings file and checks whether a format can be
 * written back without loss. parseFileFormat splits a value at commas into eight trimmed fields.
 * parseFileFormats renames repeated keys through unusedKey. fileFormatValue joins the fields again
 * with the extensions quoted. formatProblem uses keyUsable and fieldUsable to name the first field
 * that would not survive being written and read again.
 */
#include "options/file_formats.h"

#include <algorithm>
#include <cctype>

namespace kvaux::options {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view text, std::string_view chars) {
  while (!text.empty() && chars.find(text.front()) != std::string_view::npos) text.remove_prefix(1);
  while (!text.empty() && chars.find(text.back()) != std::string_view::npos) text.remove_suffix(1);
  return text;
}

std::string_view trimmedBlanks(std::string_view text) { return trimmed(text, " \t"); }

bool hasOuterBlanks(std::string_view text) { return !text.empty() && (isBlank(text.front()) || isBlank(text.back())); }

// Line breaks and NUL end an INI line or value early.
bool hasLineBreak(std::string_view text) {
  // The explicit length 3 makes the NUL part of the set; a plain literal would end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

}  // namespace

FileFormat parseFileFormat(std::string_view key, std::string_view value) {
  FileFormat f;
  f.key = std::string(trimmedBlanks(key));
  std::string* fields[] = {&f.description, &f.extensions, &f.toLibrary, &f.fromLibrary,
                           &f.toEntry,     &f.fromEntry,  &f.directory, &f.appendMode};
  size_t at = 0;
  for (std::string* field : fields) {
    // This stops once the value is used up. With "a,b", field 1 gets "a", field 2 gets "b", `at`
    // becomes 4 > 3, and the remaining six fields stay empty. With "a," the second field is read
    // as empty.
    if (at > value.size()) break;
    // A missing comma gives npos, which is clamped so the last field runs to the end.
    const size_t comma = std::min(value.find(',', at), value.size());
    *field = std::string(trimmedBlanks(value.substr(at, comma - at)));
    at = comma + 1;
  }
  // Blanks and quotes are stripped together, so ` " *.dxf " ` yields `*.dxf`.
  f.extensions = std::string(trimmed(f.extensions, " \t\""));
  return f;
}

std::string fileFormatValue(const FileFormat& f) {
  // Only the extensions are quoted. For example, description DXF with extensions *.dxf starts the
  // value as `DXF, "*.dxf",`, and parsing strips the blank and the quotes again.
  return f.description + ", \"" + f.extensions + "\"," + f.toLibrary + "," + f.fromLibrary + "," + f.toEntry + "," +
         f.fromEntry + "," + f.directory + "," + f.appendMode;
}

bool sameKey(std::string_view a, std::string_view b) {
  // The sizes are compared first, so std::equal never reads past b. Each char goes through
  // unsigned char because tolower requires a non-negative value.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string unusedKey(const std::vector<FileFormat>& formats, const std::string& key) {
  const auto taken = [&formats](const std::string& k) {
    return std::any_of(formats.begin(), formats.end(), [&k](const FileFormat& f) { return sameKey(f.key, k); });
  };
  if (!taken(key)) return key;
  // For "Dxf" with "dxf" and "DXF_1" taken, "Dxf_1" is taken without regard to case, so the result
  // is "Dxf_2". Formats are finite, so the loop ends.
  for (size_t n = 1;; ++n)
    if (std::string candidate = key + "_" + std::to_string(n); !taken(candidate)) return candidate;
}

std::vector<FileFormat> parseFileFormats(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::vector<FileFormat> formats;
  formats.reserve(entries.size());
  for (const auto& [key, value] : entries) {
    FileFormat f = parseFileFormat(key, value);
    // Each key is checked only against the formats kept so far, so the first of a repeated key
    // keeps its name.
    f.key = unusedKey(formats, f.key);
    formats.push_back(std::move(f));
  }
  return formats;
}

bool keyUsable(std::string_view key) {
  // A leading ';' or '[' is rejected, as is '=', because reading would see a different key.
  return !key.empty() && !hasOuterBlanks(key) && !hasLineBreak(key) && key.find('=') == std::string_view::npos &&
         key.front() != ';' && key.front() != '[';
}

bool fieldUsable(std::string_view field) {
  // A comma or quote would split or be trimmed on reading, and outer blanks would be trimmed away.
  return !hasOuterBlanks(field) && !hasLineBreak(field) && field.find_first_of(",\"") == std::string_view::npos;
}

std::optional<FieldProblem> formatProblem(const FileFormat& f) {
  // The key is place 0, and the eight fields follow as places 1 to 8 through i + 1.
  if (!keyUsable(f.key)) return FieldProblem{0};
  const std::string* fields[] = {&f.description, &f.extensions, &f.toLibrary, &f.fromLibrary,
                                 &f.toEntry,     &f.fromEntry,  &f.directory, &f.appendMode};
  for (int i = 0; i < 8; ++i)
    if (!fieldUsable(*fields[i])) return FieldProblem{i + 1};
  return std::nullopt;
}

}  // namespace kvaux::options
