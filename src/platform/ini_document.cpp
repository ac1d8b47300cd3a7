#include "platform/ini_document.h"

#include <algorithm>

namespace kvaux::profile {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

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

}  // namespace

std::size_t NoCaseHash::operator()(std::string_view s) const noexcept {
  std::size_t h = 14695981039346656037ull;
  for (char c : s) h = (h ^ static_cast<unsigned char>(lower(c))) * 1099511628211ull;
  return h;
}

bool NoCaseEqual::operator()(std::string_view a, std::string_view b) const noexcept {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

IniLine parseLine(std::string text, LineEnd end) {
  IniLine line;
  line.end = end;
  std::string_view t = trim(text);
  if (!t.empty() && t.front() == '[') {
    auto close = t.find(']');
    if (close != std::string_view::npos) {
      line.kind = IniLine::Kind::Section;
      line.name = trim(t.substr(1, close - 1));
    }
  } else if (!t.empty() && t.front() != ';') {
    auto eq = t.find('=');
    if (eq != std::string_view::npos) {
      line.kind = IniLine::Kind::Key;
      line.name = trim(t.substr(0, eq));
      line.value = trim(t.substr(eq + 1));
    }
  }
  line.text = std::move(text);
  return line;
}

std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

IniDocument IniDocument::parse(std::string_view text) {
  IniDocument doc;
  if (text.starts_with(kBom)) {
    doc.bom_ = true;
    text.remove_prefix(kBom.size());
  }
  // Sized once: a vector grown by doubling maps and gives back ever larger
  // blocks, each first touched page a fault on a fresh process's first read.
  std::size_t lineCount = 1;
  for (std::size_t i = 0; i < text.size(); ++i)
    lineCount += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
  doc.lines_.reserve(lineCount);
  bool sawEnding = false;
  while (!text.empty()) {
    const auto stop = text.find_first_of("\r\n");
    const bool ended = stop != std::string_view::npos;
    LineEnd end = LineEnd::LF;
    std::size_t next = text.size();
    if (ended) {
      end = text[stop] == '\n' ? LineEnd::LF : text.substr(stop, 2) == "\r\n" ? LineEnd::CRLF : LineEnd::CR;
      next = stop + (end == LineEnd::CRLF ? 2 : 1);
      if (!sawEnding) doc.newLineEnd_ = end;
      sawEnding = true;
    }
    doc.lines_.push_back(parseLine(std::string(text.substr(0, stop)), end));
    doc.finalNewline_ = ended;
    text.remove_prefix(next);
  }
  doc.reindex();
  return doc;
}

std::string IniDocument::serialize() const {
  std::size_t size = bom_ ? kBom.size() : 0;
  for (const auto& l : lines_) size += l.text.size() + 2;
  std::string out;
  out.reserve(size);
  if (bom_) out += kBom;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    out += lines_[i].text;
    if (i + 1 < lines_.size() || finalNewline_) out += lineEndText(lines_[i].end);
  }
  return out;
}

void IniDocument::reindex() {
  sections_.clear();
  SectionIndex* current = nullptr;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const IniLine& l = lines_[i];
    if (l.kind == IniLine::Kind::Section) {
      if (current) current->end = i;
      auto [it, fresh] = sections_.try_emplace(l.name);
      // A later section of the same name is shadowed by the first one.
      current = fresh ? &it->second : nullptr;
      if (current) current->header = i;
    } else if (l.kind == IniLine::Kind::Key && current) {
      current->keys.try_emplace(l.name, i);
    }
  }
  if (current) current->end = lines_.size();
}

const IniDocument::SectionIndex* IniDocument::findSection(std::string_view name) const {
  auto it = sections_.find(trim(name));
  return it == sections_.end() ? nullptr : &it->second;
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
  key = trim(key);
  const SectionIndex* s = findSection(section);
  if (!s) return nullptr;
  auto k = s->keys.find(key);
  return k == s->keys.end() ? nullptr : &lines_[k->second].value;
}

std::vector<IniDocument::Entry> IniDocument::section(std::string_view name) const {
  std::vector<Entry> out;
  if (const SectionIndex* s = findSection(name)) {
    for (std::size_t i = s->header + 1; i < s->end; ++i)
      if (lines_[i].kind == IniLine::Kind::Key) out.emplace_back(lines_[i].name, lines_[i].value);
  }
  return out;
}

bool IniDocument::holdsContent(const IniLine& line) {
  if (line.kind == IniLine::Kind::Key) return true;
  std::string_view t = trim(line.text);
  return line.kind == IniLine::Kind::Other && !t.empty() && t.front() != ';';
}

std::vector<std::string> IniDocument::sectionLines(std::string_view name) const {
  std::vector<std::string> out;
  if (const SectionIndex* s = findSection(name)) {
    for (std::size_t i = s->header + 1; i < s->end; ++i) {
      const IniLine& l = lines_[i];
      if (l.kind == IniLine::Kind::Key)
        out.push_back(l.name + "=" + l.value);
      else if (holdsContent(l))
        out.emplace_back(trim(l.text));
    }
  }
  return out;
}

std::vector<std::string> IniDocument::sectionNames() const {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind != IniLine::Kind::Section) continue;
    if (findSection(lines_[i].name)->header == i) out.push_back(lines_[i].name);
  }
  return out;
}

IniLine IniDocument::makeLine(std::string text) const { return parseLine(std::move(text), newLineEnd_); }

std::size_t IniDocument::insertionPoint(const SectionIndex& s) const {
  std::size_t at = s.header + 1;
  for (std::size_t i = s.header + 1; i < s.end; ++i)
    if (holdsContent(lines_[i])) at = i + 1;
  return at;
}

void IniDocument::insertLines(std::size_t at, std::vector<IniLine> lines) {
  // The line that used to be last gets a line ending when lines follow it.
  if (at == lines_.size()) {
    if (!lines_.empty() && !finalNewline_) lines_.back().end = newLineEnd_;
    finalNewline_ = true;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.end()));
  reindex();
}

void IniDocument::eraseLines(std::size_t first, std::size_t last) {
  // Lines that remain before an erased tail all had line endings.
  if (last == lines_.size()) finalNewline_ = true;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(first), lines_.begin() + static_cast<std::ptrdiff_t>(last));
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string_view value) {
  section = trim(section);
  key = trim(key);
  std::string text = std::string(key) + "=" + std::string(value);
  const SectionIndex* s = findSection(section);
  if (!s) {
    insertLines(lines_.size(), {makeLine("[" + std::string(section) + "]"), makeLine(std::move(text))});
    return true;
  }
  auto k = s->keys.find(key);
  if (k == s->keys.end()) {
    insertLines(insertionPoint(*s), {makeLine(std::move(text))});
    return true;
  }
  IniLine& line = lines_[k->second];
  if (line.value == trim(value)) return false;
  // The stored spelling of the key name is kept.
  line = parseLine(line.name + "=" + std::string(value), line.end);
  return true;
}

bool IniDocument::removeKey(std::string_view section, std::string_view key) {
  key = trim(key);
  const SectionIndex* s = findSection(section);
  if (!s || !s->keys.contains(key)) return false;
  // Every line of the key goes, so a duplicate further down cannot resurface.
  for (std::size_t i = s->end; i-- > s->header + 1;)
    if (lines_[i].kind == IniLine::Kind::Key && NoCaseEqual{}(lines_[i].name, key)) eraseLines(i, i + 1);
  reindex();
  return true;
}

bool IniDocument::removeSection(std::string_view section) {
  section = trim(section);
  if (!findSection(section)) return false;
  // Every section of the name goes, so a duplicate cannot resurface.
  for (std::size_t i = lines_.size(); i-- > 0;) {
    if (lines_[i].kind != IniLine::Kind::Section || !NoCaseEqual{}(lines_[i].name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && lines_[end].kind != IniLine::Kind::Section) ++end;
    eraseLines(i, end);
  }
  reindex();
  return true;
}

bool IniDocument::replaceSection(std::string_view section, const std::vector<Entry>& entries) {
  std::vector<std::string> lines;
  lines.reserve(entries.size());
  for (const auto& [key, value] : entries) lines.push_back(std::string(trim(key)) + "=" + value);
  return replaceSectionLines(section, lines);
}

bool IniDocument::replaceSectionLines(std::string_view section, const std::vector<std::string>& texts) {
  section = trim(section);
  std::vector<IniLine> lines;
  lines.reserve(texts.size());
  for (const std::string& text : texts) lines.push_back(makeLine(text));
  const SectionIndex* s = findSection(section);
  if (!s) {
    lines.insert(lines.begin(), makeLine("[" + std::string(section) + "]"));
    insertLines(lines_.size(), std::move(lines));
    return true;
  }
  // The old lines and anything between them go; comments and blank lines
  // after the last of them stay where they are.
  std::size_t first = s->header + 1;
  std::size_t last = insertionPoint(*s);
  bool same = last - first == lines.size() &&
              std::equal(lines.begin(), lines.end(), lines_.begin() + static_cast<std::ptrdiff_t>(first),
                         [](const IniLine& a, const IniLine& b) { return a.text == b.text; });
  if (same) return false;
  eraseLines(first, last);
  insertLines(first, std::move(lines));
  return true;
}

}  // namespace kvaux::profile
