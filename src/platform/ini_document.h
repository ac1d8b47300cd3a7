#pragma once
// One INI file held as its own text: each line is a span of that text, and
// lookups go through one flat index of the first section of each name and
// the first key of each name in it. Edits append their new lines to the text
// and touch only the lines they change, so writing the file back keeps every
// other line, comment, blank line and line ending byte for byte.
//
// A parsed file takes three blocks of memory however many lines it has (the
// text, the line spans, the index), not an allocation per line or key: on a
// fresh process's first read each new page is a fault, and those dominated.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvaux::profile {

// How a line ends; CR, LF and CR LF all end a line.
enum class LineEnd : unsigned char { LF, CRLF, CR };

// One line's parts, as views into the text it was parsed from.
struct IniLine {
  enum class Kind : unsigned char { Other, Section, Key };
  Kind kind = Kind::Other;
  std::string_view name;   // trimmed section or key name
  std::string_view value;  // trimmed value of a key, quotes kept
};

// ASCII case-insensitive comparison for section and key names.
struct NoCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const noexcept;
};

class IniDocument {
 public:
  using Entry = std::pair<std::string, std::string>;

  // What a document can hold: parsing more, or an edit that would grow the
  // document past it, throws std::length_error.
  static constexpr std::size_t kMaxTextSize = INT32_MAX;        // 2 GiB
  static constexpr std::size_t kMaxLineLength = (1u << 28) - 1;  // 256 MiB
  static constexpr std::size_t kMaxLines = (1u << 24) - 1;       // 16 million

  static IniDocument parse(std::string text);
  std::string serialize() const;

  // The trimmed value of the key, quotes kept; nothing when the key is
  // missing. The view lasts until the document is edited or destroyed.
  std::optional<std::string_view> find(std::string_view section, std::string_view key) const;
  // The same for many keys of one section, which is looked up once. A
  // SectionRef lasts until the document is edited.
  struct SectionRef {
    std::uint32_t number;
  };
  std::optional<SectionRef> findSection(std::string_view name) const;
  std::optional<std::string_view> find(SectionRef section, std::string_view key) const;
  // The number of sections, each name counted once.
  std::size_t sectionCount() const { return sections_.size(); }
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
  // Offsets, never pointers: they stay valid when the text grows or the
  // document is copied. Eight bytes a line.
  struct Line {
    std::uint32_t start = 0;        // first byte in text_
    std::uint32_t length : 28 = 0;  // without the line ending
    std::uint32_t kindBits : 2 = 0;
    std::uint32_t endBits : 2 = 0;

    IniLine::Kind kind() const { return IniLine::Kind(kindBits); }
    LineEnd end() const { return LineEnd(endBits); }
    void setEnd(LineEnd e) { endBits = std::uint32_t(e); }
  };
  static_assert(sizeof(Line) == 8);
  static Line span(std::size_t start, std::size_t length, IniLine::Kind kind, LineEnd end);
  struct Section {
    std::uint32_t header = 0;  // line of the "[name]" header
    std::uint32_t end = 0;     // line after the section's last line
    std::uint32_t nameOffset = 0, nameLength = 0;  // the trimmed name within the header
  };
  // The index is open addressing over 32-bit slots: 0 for a free one, else
  // the top seven bits of the entry's hash, a bit that marks a section, and
  // one more than the section's number in sections_ or the key's line.
  static constexpr std::uint32_t kTargetMask = (1u << 24) - 1;
  static constexpr std::uint32_t kSectionBit = 1u << 24;
  static constexpr std::uint32_t kTagMask = ~(kTargetMask | kSectionBit);
  static_assert(kMaxLines == kTargetMask, "every line's number plus one fits a slot");
  static std::uint32_t target(std::uint32_t slot) { return (slot & kTargetMask) - 1; }

  std::string_view lineText(const Line& line) const {
    return std::string_view(text_).substr(line.start, line.length);
  }
  IniLine parsed(std::size_t line) const;
  std::string_view name(const Section& s) const {
    return std::string_view(text_).substr(lines_[s.header].start + s.nameOffset, s.nameLength);
  }
  // The number of the first section of the name in sections_.
  std::optional<std::uint32_t> sectionNumber(std::string_view name) const;
  // The first key line of the name in the section, and its value.
  std::optional<std::pair<std::uint32_t, std::string_view>> findKey(std::uint32_t section, std::string_view key) const;
  std::size_t insertionPoint(const Section& s) const;
  // Appends the text (never a view into the document) and gives its line.
  Line makeLine(std::string_view text);
  // Whether the line holds a key or text without "=" (not a comment or blank).
  bool holdsContent(std::size_t line) const;
  void insertLines(std::size_t at, const std::vector<Line>& lines);
  void eraseLines(std::size_t first, std::size_t last);
  void replaceText(Line& line, std::string_view text);
  // Rebuilds the text from the lines once edits left more dead text than live.
  void dropDeadText();

  // An empty index with room for `lines` lines.
  void clearIndex(std::size_t lines);
  // Adds one line to the index as the lines are walked in order.
  void indexLine(std::size_t line, const IniLine& parts);
  void finishIndex();
  void reindex();
  // The slot of a section's or key's `hash` whose target `matches` accepts,
  // or the free slot where such an entry belongs.
  template <class Matches>
  std::size_t probe(std::uint32_t hash, bool section, Matches matches) const;

  std::string text_;  // the file's text, then the text of edited lines
  std::size_t deadText_ = 0;  // bytes of text_ no line refers to any more
  std::vector<Line> lines_;
  std::vector<Section> sections_;  // first section of each name, in file order
  std::vector<std::uint32_t> slots_;  // power-of-two size, at most two thirds used
  bool bom_ = false;               // the file starts with a UTF-8 byte order mark
  bool finalNewline_ = false;      // the last line has a line ending
  LineEnd newLineEnd_ = LineEnd::LF;  // the file's first line ending, for new lines
  bool indexingKeys_ = false;      // while indexing: the current section is the first of its name
};

// Parses one line into its kind, name and value (views into `text`).
IniLine parseLine(std::string_view text);
// A value as the read functions return it: without enclosing matching quotes.
std::string_view unquote(std::string_view value);

}  // namespace kvaux::profile
