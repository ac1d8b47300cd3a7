/*
 * Keeps INI text as one owned string plus a vector of line spans, so serialize gives back
 * untouched lines, their line endings, a leading kBom and a missing final newline as they were.
 * parse splits the lines, classifies each with parseLine and feeds them in order to indexLine.
 * indexLine fills an open-addressing hash table that maps section names, and keys within a
 * section, to numbers. Lookups ignore ASCII case, and the first section of a name and the first
 * key of a name within it win. Edits append new text to text_ and count the replaced bytes as dead
 * until dropDeadText compacts. Every edit that moves lines ends in reindex.
 */
#include "platform/ini_document.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace kvaux::profile {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// ASCII letters only; every other byte, including bytes of multibyte UTF-8 characters, passes
// through unchanged.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Newline characters are not blank, since text reaching trim has already been split at CR and LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view lineEndText(LineEnd end) {
  switch (end) {
    case LineEnd::CRLF: return "\r\n";
    case LineEnd::CR: return "\r";
    case LineEnd::LF: break;
  }
  return "\n";
}

// Where `c` next occurs in `text` from `from` on; the text's size when not.
std::size_t next(std::string_view text, std::size_t from, char c) {
  const void* hit = std::memchr(text.data() + from, c, text.size() - from);
  return hit ? std::size_t(static_cast<const char*>(hit) - text.data()) : text.size();
}

// At most one more than the line endings: CR, LF and CR LF each end a line.
std::size_t countLines(std::string_view text) {
  std::size_t lines = 1;
  for (std::size_t i = next(text, 0, '\n'); i < text.size(); i = next(text, i + 1, '\n')) ++lines;
  // A CR counts only when no LF follows it. For example, "a\r\nb\rc" gives 1 plus 1 LF plus 1 lone
  // CR, which is 3 lines.
  for (std::size_t i = next(text, 0, '\r'); i < text.size(); i = next(text, i + 1, '\r'))
    lines += i + 1 == text.size() || text[i + 1] != '\n';
  return lines;
}

// ASCII capitals to small letters in eight bytes at once.
std::uint64_t lowerWord(std::uint64_t bytes) {
  constexpr std::uint64_t high = 0x8080808080808080ull;
  const std::uint64_t seven = bytes & ~high;
  const std::uint64_t fromA = seven + 0x3f3f3f3f3f3f3f3full;  // high bit set from 'A' on
  const std::uint64_t pastZ = seven + 0x2525252525252525ull;  // high bit set past 'Z'
  // A capital has the high bit set in fromA, clear in pastZ and clear in itself. Shifting that bit
  // right by two gives 0x20, which is ORed in; 'A' becomes 0x61. The high bits were cleared first,
  // so no per-byte sum carries into the next byte.
  return bytes | ((fromA & ~pastZ & ~bytes & high) >> 2);
}

template <class Word>
Word load(const char* bytes) {
  Word word;
  // memcpy allows loads from any alignment. The byte order is the host's, which is the same for
  // both sides of a comparison and for every hash in one run.
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The last 1 to 7 bytes as one word: two loads that may overlap, or three
// bytes (the length is hashed as well, so nothing is lost).
std::uint64_t tailWord(std::string_view s) {
  if (s.size() >= 4)
    return load<std::uint32_t>(s.data()) | std::uint64_t(load<std::uint32_t>(s.data() + s.size() - 4)) << 32;
  const auto byte = [&](std::size_t i) { return std::uint64_t(static_cast<unsigned char>(s[i])); };
  // First, middle and last byte cover every byte here: size 3 takes bytes 0, 1 and 2, size 2 takes
  // 0, 1 and 1, and size 1 takes byte 0 three times.
  return byte(0) | byte(s.size() / 2) << 8 | byte(s.size() - 1) << 16;
}

// Names are hashed eight bytes at a time: every lookup hashes a name.
std::uint64_t noCaseHash(std::string_view s) {
  // Seeding with the length keeps apart names of different lengths whose words come out equal.
  std::uint64_t h = s.size() * 0x9e3779b97f4a7c15ull;
  const auto mix = [&h](std::uint64_t word) {
    h = (h ^ lowerWord(word)) * 0xff51afd7ed558ccdull;
    h ^= h >> 29;
  };
  for (; s.size() >= 8; s.remove_prefix(8)) mix(load<std::uint64_t>(s.data()));
  if (!s.empty()) mix(tailWord(s));
  return h;
}

// Folds the 64-bit value down to the 32 bits a slot keeps. The shifts move high bits into the low
// bits that probe uses for the position and the tag.
std::uint32_t finish(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return static_cast<std::uint32_t>(h);
}

std::uint32_t sectionHash(std::string_view name) { return finish(noCaseHash(name)); }

std::uint32_t keyHash(std::uint32_t section, std::string_view key) {
  // Adding one keeps section 0 from adding nothing, so the same key under two sections hashes
  // differently.
  return finish(noCaseHash(key) ^ (std::uint64_t(section) + 1) * 0x9e3779b97f4a7c15ull);
}

void checkSize(std::size_t size, std::size_t limit) {
  // Throws std::length_error; parse, span, makeLine and insertLines let it propagate to their
  // callers.
  if (size > limit) throw std::length_error("INI document beyond its limits");
}

}  // namespace

bool NoCaseEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  if (a.size() != b.size()) return false;
  for (; a.size() >= 8; a.remove_prefix(8), b.remove_prefix(8))
    if (lowerWord(load<std::uint64_t>(a.data())) != lowerWord(load<std::uint64_t>(b.data()))) return false;
  // When 4 to 7 bytes are left, the two overlapping 32-bit loads of tailWord cover all of them.
  if (a.size() >= 4) return lowerWord(tailWord(a)) == lowerWord(tailWord(b));
  // At most three bytes are left, so they are compared one by one.
  return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

namespace {

// The value of a key line when its name is `key` (trimmed, without "="), as
// parseLine would give them, without splitting the whole line.
std::optional<std::string_view> valueIfNamed(std::string_view text, std::string_view key) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  if (text.size() - i < key.size() || !NoCaseEqual{}(text.substr(i, key.size()), key)) return std::nullopt;
  i += key.size();
  while (i < text.size() && isBlank(text[i])) ++i;
  // For key "Size", the line "  size = 4 " yields "4", while "Sizes=4" fails here because 's' is
  // not '='.
  if (i == text.size() || text[i] != '=') return std::nullopt;
  return trim(text.substr(i + 1));
}

}  // namespace

IniLine parseLine(std::string_view text) {
  IniLine line;
  std::string_view t = trim(text);
  if (!t.empty() && t.front() == '[') {
    // Text after the first ']' is ignored. A line starting with '[' but holding no ']' stays
    // Other, even if it contains '='.
    auto close = t.find(']');
    if (close != std::string_view::npos) {
      line.kind = IniLine::Kind::Section;
      line.name = trim(t.substr(1, close - 1));
    }
  } else if (!t.empty() && t.front() != ';') {
    // The name ends at the first '=', so a value may contain '='. For example, "a=b=c" gives name
    // "a" and value "b=c".
    auto eq = t.find('=');
    if (eq != std::string_view::npos) {
      line.kind = IniLine::Kind::Key;
      line.name = trim(t.substr(0, eq));
      line.value = trim(t.substr(eq + 1));
    }
  }
  return line;
}

std::string_view unquote(std::string_view value) {
  // Strips one pair of matching quotes: 'abc' gives abc, while "a' is returned as it is.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

IniDocument::Line IniDocument::span(std::size_t start, std::size_t length, IniLine::Kind kind, LineEnd end) {
  // The check throws before the mask below could silently shorten an overlong line.
  checkSize(length, kMaxLineLength);
  Line line;
  line.start = std::uint32_t(start);
  line.length = std::uint32_t(length) & kMaxLineLength;
  line.kindBits = std::uint32_t(kind);
  line.setEnd(end);
  return line;
}

IniDocument IniDocument::parse(std::string text) {
  checkSize(text.size(), kMaxTextSize);
  IniDocument doc;
  doc.text_ = std::move(text);
  const std::string_view all = doc.text_;
  std::size_t pos = 0;
  // The mark is left out of the first line and remembered in bom_, so serialize can write it back.
  if (all.starts_with(kBom)) {
    doc.bom_ = true;
    pos = kBom.size();
  }
  // Sized once: blocks grown by doubling are mapped and given back, each
  // first touched page a fault on a fresh process's first read.
  const std::size_t lineCount = countLines(all.substr(pos));
  doc.lines_.reserve(lineCount);
  // Sizes the hash table for the counted lines before indexLine starts filling it.
  doc.clearIndex(lineCount);
  bool sawEnding = false;
  // The next LF and CR positions are cached and searched again only once the scan has passed them,
  // so memchr does not rescan the text for every line.
  std::size_t lf = next(all, pos, '\n'), cr = next(all, pos, '\r');
  while (pos < all.size()) {
    if (lf < pos) lf = next(all, pos, '\n');
    if (cr < pos) cr = next(all, pos, '\r');
    const std::size_t stop = std::min(lf, cr);
    const bool ended = stop < all.size();
    LineEnd end = LineEnd::LF;
    std::size_t following = all.size();
    if (ended) {
      // A CR followed directly by an LF is one CRLF ending. For example, in "k=1\r\n" the scan
      // stops at the CR at 3, lf is 4, and following becomes 5.
      end = stop == lf ? LineEnd::LF : lf == stop + 1 && lf < all.size() ? LineEnd::CRLF : LineEnd::CR;
      following = stop + (end == LineEnd::CRLF ? 2 : 1);
      // The first ending found becomes the ending given to lines added later.
      if (!sawEnding) doc.newLineEnd_ = end;
      sawEnding = true;
    }
    const IniLine parts = parseLine(all.substr(pos, stop - pos));
    checkSize(doc.lines_.size() + 1, kMaxLines);
    doc.lines_.push_back(span(pos, stop - pos, parts.kind, end));
    doc.indexLine(doc.lines_.size() - 1, parts);
    // Only the last line's value of ended survives. A text ending in a newline leaves no empty
    // last line, because the loop stops when pos reaches the end.
    doc.finalNewline_ = ended;
    pos = following;
  }
  doc.finishIndex();
  return doc;
}

std::string IniDocument::serialize() const {
  std::size_t size = bom_ ? kBom.size() : 0;
  // Two bytes per line leave room for the longest ending, CRLF.
  for (const Line& l : lines_) size += l.length + 2;
  std::string out;
  out.reserve(size);
  if (bom_) out += kBom;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lineText(lines_[i]);
    // The last line gets an ending only if the parsed text ended with one, or if insertLines later
    // set finalNewline_.
    if (i + 1 < lines_.size() || finalNewline_) out += lineEndText(lines_[i].end());
  }
  return out;
}

IniLine IniDocument::parsed(std::size_t line) const { return parseLine(lineText(lines_[line])); }

template <class Matches>
std::size_t IniDocument::probe(std::uint32_t hash, bool section, Matches matches) const {
  const std::uint32_t kind = (hash & kTagMask) | (section ? kSectionBit : 0);
  const std::size_t mask = slots_.size() - 1;
  // Linear probing stops at the first empty slot, or at a slot whose tag bits and section flag
  // match and whose target passes matches. clearIndex makes the table larger than the line count,
  // and each line takes at most one slot, so an empty slot exists and the loop ends.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const std::uint32_t slot = slots_[i];
    if (slot == 0 || ((slot & ~kTargetMask) == kind && matches(target(slot)))) return i;
  }
}

void IniDocument::clearIndex(std::size_t lines) {
  sections_.clear();
  // bit_ceil keeps the size a power of two for probe's mask and leaves over a third of the slots
  // empty. For example, 10 lines give 16 slots and 100 lines give 256.
  slots_.assign(lines == 0 ? 0 : std::bit_ceil(lines + lines / 2 + 1), 0);
  indexingKeys_ = false;
}

void IniDocument::indexLine(std::size_t line, const IniLine& parts) {
  if (parts.kind == IniLine::Kind::Section) {
    // The section that was open ends just before this header.
    if (indexingKeys_) sections_.back().end = std::uint32_t(line);
    const std::uint32_t hash = sectionHash(parts.name);
    std::uint32_t& slot = slots_[probe(hash, true, [&](std::uint32_t section) {
      return NoCaseEqual{}(name(sections_[section]), parts.name);
    })];
    // A later section of the same name is shadowed by the first one.
    indexingKeys_ = slot == 0;
    if (!indexingKeys_) return;
    // Stores the section index plus one, so a used slot is never zero; zero marks an empty slot.
    slot = (hash & kTagMask) | kSectionBit | std::uint32_t(sections_.size() + 1);
    // The offset is taken within the line rather than within text_, so it stays right when
    // dropDeadText moves the line.
    const std::size_t nameOffset = std::size_t(parts.name.data() - text_.data()) - lines_[line].start;
    // Open until the next header.
    sections_.push_back({std::uint32_t(line), UINT32_MAX, std::uint32_t(nameOffset), std::uint32_t(parts.name.size())});
  } else if (parts.kind == IniLine::Kind::Key && indexingKeys_) {
    const std::uint32_t section = std::uint32_t(sections_.size() - 1);
    const std::uint32_t hash = keyHash(section, parts.name);
    std::uint32_t& slot = slots_[probe(hash, false, [&](std::uint32_t key) {
      // The check key > header rejects key lines of earlier sections whose tags collide. Only the
      // first key line of a name takes the slot, because later duplicates find it already used.
      return key > sections_[section].header && valueIfNamed(lineText(lines_[key]), parts.name);
    })];
    if (slot == 0) slot = (hash & kTagMask) | std::uint32_t(line + 1);
  }
}

void IniDocument::finishIndex() {
  // Closes the last section at the end of the document.
  if (indexingKeys_) sections_.back().end = std::uint32_t(lines_.size());
  indexingKeys_ = false;
}

// Rebuilds the index from scratch after lines have moved. Other lines never enter the index, so
// they are not parsed again.
void IniDocument::reindex() {
  clearIndex(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind() != IniLine::Kind::Other) indexLine(i, parsed(i));
  finishIndex();
  dropDeadText();
}

std::optional<std::uint32_t> IniDocument::sectionNumber(std::string_view name) const {
  // A document with no lines has no slots, and probe's mask would then wrap to the largest size_t.
  if (slots_.empty()) return std::nullopt;
  name = trim(name);
  const std::uint32_t slot = slots_[probe(sectionHash(name), true, [&](std::uint32_t section) {
    return NoCaseEqual{}(this->name(sections_[section]), name);
  })];
  if (slot == 0) return std::nullopt;
  return target(slot);
}

std::optional<std::pair<std::uint32_t, std::string_view>> IniDocument::findKey(std::uint32_t section,
                                                                                std::string_view key) const {
  // No name holds "=": it ends at the first one.
  if (key.find('=') != std::string_view::npos) return std::nullopt;
  const Section& s = sections_[section];
  std::optional<std::string_view> value;
  const std::uint32_t slot = slots_[probe(keyHash(section, key), false, [&](std::uint32_t line) {
    // A line outside this section's body can only be reached here through a tag collision with
    // another section.
    if (line <= s.header || line >= s.end) return false;
    // probe stops right after a true result, so value holds the value of the matching line.
    value = valueIfNamed(lineText(lines_[line]), key);
    return value.has_value();
  })];
  if (slot == 0) return std::nullopt;
  return std::pair{target(slot), *value};
}

std::optional<std::string_view> IniDocument::find(std::string_view section, std::string_view key) const {
  const auto s = findSection(section);
  return s ? find(*s, key) : std::nullopt;
}

std::optional<IniDocument::SectionRef> IniDocument::findSection(std::string_view name) const {
  const auto s = sectionNumber(name);
  return s ? std::optional(SectionRef{*s}) : std::nullopt;
}

std::optional<std::string_view> IniDocument::find(SectionRef section, std::string_view key) const {
  // The key is trimmed here, while sectionNumber trims the section name itself.
  const auto k = findKey(section.number, trim(key));
  if (!k) return std::nullopt;
  return k->second;
}

std::vector<IniDocument::Entry> IniDocument::section(std::string_view name) const {
  std::vector<Entry> out;
  if (const auto s = sectionNumber(name)) {
    // Reads the lines rather than the index, so every duplicate key appears, in file order.
    for (std::size_t i = sections_[*s].header + 1; i < sections_[*s].end; ++i) {
      if (lines_[i].kind() != IniLine::Kind::Key) continue;
      const IniLine l = parsed(i);
      out.emplace_back(l.name, l.value);
    }
  }
  return out;
}

bool IniDocument::holdsContent(std::size_t line) const {
  if (lines_[line].kind() == IniLine::Kind::Key) return true;
  std::string_view t = trim(lineText(lines_[line]));
  // A '[' line without ']', or a line without '=', counts as content.
  return lines_[line].kind() == IniLine::Kind::Other && !t.empty() && t.front() != ';';
}

std::vector<std::string> IniDocument::sectionLines(std::string_view name) const {
  std::vector<std::string> out;
  if (const auto s = sectionNumber(name)) {
    for (std::size_t i = sections_[*s].header + 1; i < sections_[*s].end; ++i) {
      if (lines_[i].kind() == IniLine::Kind::Key) {
        const IniLine l = parsed(i);
        // Key lines are rebuilt from the trimmed name and value, so "a = b" comes out as "a=b".
        out.push_back(std::string(l.name) + "=" + std::string(l.value));
      } else if (holdsContent(i)) {
        out.emplace_back(trim(lineText(lines_[i])));
      }
    }
  }
  return out;
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> out;
  out.reserve(sections_.size());
  // Shadowed duplicates never enter sections_, so each name is listed once.
  for (const Section& s : sections_) out.emplace_back(name(s));
  return out;
}

IniDocument::Line IniDocument::makeLine(std::string_view text) {
  checkSize(text_.size() + text.size(), kMaxTextSize);
  // The new line is not indexed here. Callers either add it through insertLines, whose reindex
  // covers it, or use it to replace a key line of the same name.
  const Line line = span(text_.size(), text.size(), parseLine(text).kind, newLineEnd_);
  text_ += text;
  return line;
}

void IniDocument::replaceText(Line& line, std::string_view text) {
  // The old bytes stay in text_ as dead text, and the replaced line keeps its original ending.
  deadText_ += line.length;
  const LineEnd end = line.end();
  line = makeLine(text);
  line.setEnd(end);
  dropDeadText();
}

void IniDocument::dropDeadText() {
  // Compacts only when more than 4096 bytes are dead and they are over half of text_. For example,
  // 5000 dead bytes of 9000 compact, but 5000 of 12000 do not.
  if (deadText_ <= 4096 || deadText_ * 2 <= text_.size()) return;
  std::string live;
  live.reserve(text_.size() - deadText_);
  // Copies the live lines in order and rewrites their starts. The bytes before the first line are
  // not copied, and serialize takes the mark from bom_ instead.
  for (Line& l : lines_) {
    const std::uint32_t start = std::uint32_t(live.size());
    live += lineText(l);
    l.start = start;
  }
  text_ = std::move(live);
  deadText_ = 0;
}

std::size_t IniDocument::insertionPoint(const Section& s) const {
  // A section with no content lines gets its new lines right after the header.
  std::size_t at = s.header + 1;
  for (std::size_t i = s.header + 1; i < s.end; ++i)
    if (holdsContent(i)) at = i + 1;
  return at;
}

void IniDocument::insertLines(std::size_t at, const std::vector<Line>& lines) {
  checkSize(lines_.size() + lines.size(), kMaxLines);
  // The line that used to be last gets a line ending when lines follow it.
  if (at == lines_.size()) {
    if (!lines_.empty() && !finalNewline_) lines_.back().setEnd(newLineEnd_);
    finalNewline_ = true;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), lines.begin(), lines.end());
  // Line numbers after at have shifted, so the whole index is rebuilt.
  reindex();
}

void IniDocument::eraseLines(std::size_t first, std::size_t last) {
  // Lines that remain before an erased tail all had line endings.
  if (last == lines_.size()) finalNewline_ = true;
  // Erased bytes become dead text. The index stays stale until the caller runs reindex.
  for (std::size_t i = first; i < last; ++i) deadText_ += lines_[i].length;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.begin() + static_cast<std::ptrdiff_t>(last));
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  section = trim(section);
  key = trim(key);
  // The key is trimmed, but the value is written exactly as given.
  const std::string text = std::string(key) + "=" + std::string(value);
  const auto s = sectionNumber(section);
  if (!s) {
    // For an unknown section, the header and the key are appended at the end of the document.
    insertLines(lines_.size(), {makeLine("[" + std::string(section) + "]"), makeLine(text)});
    return true;
  }
  const auto k = findKey(*s, key);
  if (!k) {
    // A new key goes after the last content line, ahead of any trailing blank lines and comments.
    insertLines(insertionPoint(sections_[*s]), {makeLine(text)});
    return true;
  }
  const auto [line, old] = *k;
  // Returns false, and changes nothing, when the stored value already equals the trimmed new
  // value.
  if (old == trim(value)) return false;
  // The stored spelling of the key name is kept.
  replaceText(lines_[line], std::string(parsed(line).name) + "=" + std::string(value));
  return true;
}

bool IniDocument::removeKey(std::string_view section, std::string_view key) {
  key = trim(key);
  const auto s = sectionNumber(section);
  if (!s || !findKey(*s, key)) return false;
  // Every line of the key goes, so a duplicate further down cannot resurface.
  const Section found = sections_[*s];
  // Walks backward so that erasing a line does not shift the lines still to be visited.
  for (std::size_t i = found.end; i-- > found.header + 1;)
    if (lines_[i].kind() == IniLine::Kind::Key && NoCaseEqual{}(parsed(i).name, key)) eraseLines(i, i + 1);
  // eraseLines leaves the index stale, so it is rebuilt once after all the erases.
  reindex();
  return true;
}

bool IniDocument::removeSection(std::string_view section) {
  section = trim(section);
  if (!sectionNumber(section)) return false;
  // Every section of the name goes, so a duplicate cannot resurface.
  for (std::size_t i = lines_.size(); i-- > 0;) {
    if (lines_[i].kind() != IniLine::Kind::Section || !NoCaseEqual{}(parsed(i).name, section)) continue;
    // A section's body runs up to the next header of any name.
    std::size_t end = i + 1;
    while (end < lines_.size() && lines_[end].kind() != IniLine::Kind::Section) ++end;
    eraseLines(i, end);
  }
  reindex();
  return true;
}

bool IniDocument::replaceSection(std::string_view section, const std::vector<Entry>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  // Keys are trimmed; values are kept as given.
  for (const auto& [key, value] : entries) lines.push_back(std::string(trim(key)) + "=" + value);
  return replaceSectionLines(section, lines);
}

bool IniDocument::replaceSectionLines(std::string_view section, const std::vector<std::string>& texts) {
  section = trim(section);
  const auto s = sectionNumber(section);
  std::vector<Line> lines;
  lines.reserve(texts.size() + 1);
  if (!s) {
    lines.push_back(makeLine("[" + std::string(section) + "]"));
    for (const std::string& t : texts) lines.push_back(makeLine(t));
    insertLines(lines_.size(), lines);
    return true;
  }
  // The old lines and anything between them go; comments and blank lines
  // after the last of them stay where they are.
  const std::size_t first = sections_[*s].header + 1;
  const std::size_t last = insertionPoint(sections_[*s]);
  // If the body up to the insertion point already matches texts line for line, the method returns
  // false without touching the document.
  const bool same = last - first == texts.size() &&
                    std::equal(texts.begin(), texts.end(), lines_.begin() + static_cast<std::ptrdiff_t>(first),
                               [&](const std::string& t, const Line& l) { return t == lineText(l); });
  if (same) return false;
  for (const std::string& t : texts) lines.push_back(makeLine(t));
  // Erasing first and then letting insertLines reindex covers both changes; the index is stale
  // only between these two calls.
  eraseLines(first, last);
  insertLines(first, lines);
  return true;
}

}  // namespace kvaux::profile
