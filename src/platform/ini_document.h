#pragma once
// One INI file held line by line: lookups go through an index of the first
// section of each name and the first key of each name in it, and edits touch
// only the lines they change, so writing the file back keeps every other
// line, comment, blank line and line ending byte for byte.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kvaux::profile {

// How a line ends; CR, LF and CR LF all end a line.
enum class LineEnd : unsigned char { LF, CRLF, CR };

struct IniLine {
  enum class Kind : unsigned char { Other, Section, Key };
  Kind kind = Kind::Other;
  LineEnd end = LineEnd::LF;
  std::string text;    // the line as stored, without its line ending
  std::string name;    // trimmed section or key name
  std::string value;   // trimmed value of a key, quotes kept
};

// ASCII case-insensitive hashing and comparison for section and key names.
struct NoCaseHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept;
};
struct NoCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept;
};

class IniDocument {
 public:
  using Entry = std::pair<std::string, std::string>;

  static IniDocument parse(std::string_view text);
  std::string serialize() const;

  // The trimmed value of the key, quotes kept; null when the key is missing.
  const std::string* find(std::string_view section, std::string_view key) const;
  std::vector<Entry> section(std::string_view name) const;
  // Every line of the section as the platform lists it: "name=value" for a
  // key (both trimmed, quotes kept), the trimmed text of a line without
  // "=", no comments or blank lines.
  std::vector<std::string> sectionLines(std::string_view name) const;
  std::vector<std::string> sectionNames() const;

  // Each edit returns whether the document changed.
  bool set(std::string_view section, std::string_view key, std::string_view value);
  bool removeKey(std::string_view section, std::string_view key);
  bool removeSection(std::string_view section);
  bool replaceSection(std::string_view section, const std::vector<Entry>& entries);
  bool replaceSectionLines(std::string_view section, const std::vector<std::string>& lines);

 private:
  using NameMap = std::unordered_map<std::string, std::size_t, NoCaseHash, NoCaseEqual>;
  struct SectionIndex {
    std::size_t header = 0;  // line of the "[name]" header
    std::size_t end = 0;     // line after the section's last line
    NameMap keys;            // first line of each key name
  };

  const SectionIndex* findSection(std::string_view name) const;
  std::size_t insertionPoint(const SectionIndex& s) const;
  IniLine makeLine(std::string text) const;
  // Whether the line holds a key or text without "=" (not a comment or blank).
  static bool holdsContent(const IniLine& line);
  void insertLines(std::size_t at, std::vector<IniLine> lines);
  void eraseLines(std::size_t first, std::size_t last);
  void reindex();

  std::vector<IniLine> lines_;
  bool bom_ = false;           // the file starts with a UTF-8 byte order mark
  bool finalNewline_ = false;  // the last line has a line ending
  LineEnd newLineEnd_ = LineEnd::LF;  // the file's first line ending, for new lines
  std::unordered_map<std::string, SectionIndex, NoCaseHash, NoCaseEqual> sections_;
};

// Parses one line into its kind, name and value.
IniLine parseLine(std::string text, LineEnd end = LineEnd::LF);
// A value as the read functions return it: without enclosing matching quotes.
std::string_view unquote(std::string_view value);

}  // namespace kvaux::profile
