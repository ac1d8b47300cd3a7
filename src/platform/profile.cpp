/*
 * Implements the profile API over the process-wide ProfileCache. Reads run a lambda over the
 * cached IniDocument. Writes first validate their text, then hand modify an edit lambda that owns
 * copies of its strings. Batch only brackets calls with beginBatch and endBatch.
 */
#include "platform/profile.h"

#include "platform/profile_cache.h"

#include <algorithm>
#include <cstring>

namespace kvaux::profile {
namespace {

ProfileCache& cache() { return ProfileCache::instance(); }

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::string_view trimmed(std::string_view s) {
  auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool validSection(std::string_view s) { return !hasLineBreak(s) && s.find(']') == std::string_view::npos; }

bool validKey(std::string_view k) {
  k = trimmed(k);
  return !k.empty() && k.front() != ';' && k.front() != '[' && !hasLineBreak(k) &&
         k.find('=') == std::string_view::npos;
}

std::string lookup(std::string_view file, std::string_view section, std::string_view key, std::string_view def) {
  if (!file.empty()) {
    std::string value;
    // The lambda reports whether the key exists, so a present but empty value returns empty
    // instead of the default.
    bool found = cache().read(file, [&](const IniDocument& doc) {
      const auto v = doc.find(section, key);
      if (v) value = unquote(*v);
      return v.has_value();
    });
    if (found) return value;
  }
  // The default loses only trailing spaces, not tabs: "ab  " gives "ab", and an all-space default
  // gives empty because npos + 1 wraps to 0.
  return std::string(def.substr(0, def.find_last_not_of(' ') + 1));
}

// Atoi-like: optional blanks and sign, then decimal digits; wraps like the
// 32-bit arithmetic stored files were written with.
int leadingInt(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  unsigned value = 0;
  // Unsigned arithmetic wraps modulo 2^32 without overflow: "4294967297" gives 1, and "-5" gives
  // 0u - 5, which reads back as -5.
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) value = value * 10u + unsigned(s[i] - '0');
  return static_cast<int>(negative ? 0u - value : value);
}

}  // namespace

unsigned readString(std::string_view file, std::string_view section, std::string_view key, std::string_view def,
                    char* buf, unsigned size) {
  // A null buffer or zero size leaves no room even for the terminator, so nothing is written and 0
  // is returned.
  if (!buf || size == 0) return 0;
  std::string value = lookup(file, section, key, def);
  // With size 4 and the value "hello", n is 3 and buf receives "hel" plus the NUL.
  auto n = static_cast<unsigned>(std::min<std::size_t>(value.size(), size - 1));
  std::memcpy(buf, value.data(), n);
  buf[n] = '\0';
  return n;
}

std::string readString(std::string_view file, std::string_view section, std::string_view key,
                       std::string_view def) {
  return lookup(file, section, key, def);
}

int readInt(std::string_view file, std::string_view section, std::string_view key, int def) {
  if (file.empty()) return def;
  return cache().read(file, [&](const IniDocument& doc) {
    const auto v = doc.find(section, key);
    // A present but empty value gives def here, unlike readString, which returns the empty value.
    return v && !v->empty() ? leadingInt(unquote(*v)) : def;
  });
}

bool writeString(std::string_view file, const char* section, const char* key, const char* value) {
  if (file.empty() || !section || !validSection(section)) return false;
  // The lambda owns copies of its strings because a batch may replay the edit at end(), after the
  // caller's pointers are gone.
  if (!key)
    return cache().modify(file, [s = std::string(section)](IniDocument& doc) { return doc.removeSection(s); });
  if (!validKey(key)) return false;
  if (!value)
    return cache().modify(file, [s = std::string(section), k = std::string(key)](IniDocument& doc) {
      return doc.removeKey(s, k);
    });
  // Line breaks are checked only after the null-value case, because deleting a key needs no value.
  if (hasLineBreak(value)) return false;
  return cache().modify(file, [s = std::string(section), k = std::string(key), v = std::string(value)](
                                  IniDocument& doc) { return doc.set(s, k, v); });
}

std::vector<Entry> readSection(std::string_view file, std::string_view section) {
  if (file.empty()) return {};
  return cache().read(file, [&](const IniDocument& doc) { return doc.section(section); });
}

bool writeSection(std::string_view file, std::string_view section, const std::vector<Entry>& entries) {
  if (file.empty() || !validSection(section)) return false;
  for (const auto& [key, value] : entries)
    if (!validKey(key) || hasLineBreak(value)) return false;
  return cache().modify(file, [s = std::string(section), entries](IniDocument& doc) {
    return doc.replaceSection(s, entries);
  });
}

std::vector<std::string> readSectionLines(std::string_view file, std::string_view section) {
  if (file.empty()) return {};
  return cache().read(file, [&](const IniDocument& doc) { return doc.sectionLines(section); });
}

bool writeSectionLines(std::string_view file, std::string_view section, const std::vector<std::string>& lines) {
  if (file.empty() || !validSection(section)) return false;
  for (const std::string& line : lines)
    if (hasLineBreak(line) || trimmed(line).starts_with('[')) return false;
  return cache().modify(file, [s = std::string(section), lines](IniDocument& doc) {
    return doc.replaceSectionLines(s, lines);
  });
}

std::vector<std::string> sectionNames(std::string_view file) {
  if (file.empty()) return {};
  return cache().read(file, [](const IniDocument& doc) { return doc.sectionNames(); });
}

Batch::Batch() { cache().beginBatch(); }

Batch::~Batch() { end(); }

bool Batch::end() {
  // A second end() returns true without ending the cache batch again, so the destructor after an
  // explicit end() does nothing.
  if (!open_) return true;
  open_ = false;
  return cache().endBatch();
}

}  // namespace kvaux::profile
