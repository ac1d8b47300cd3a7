// Reading COLORS.INI. The file comes from outside: a missing key, a value
// that is not a 32-bit number or a colour component outside 0-255 gives the
// key's default, and a user-scheme count larger than the file could hold is
// cut down to the number of sections present. Numbers are read as "%d" and
// "%d, %d, %d" read them, digits only, so no locale plays a part.
#include <algorithm>
#include <optional>
#include <string>

#include "colors/color_file.h"
#include "colors/color_file_keys.h"
#include "platform/ini_document.h"

namespace kvaux {
namespace {

using profile::IniDocument;
// A section of the file, looked up once for all of its keys; nothing when
// the file lacks it.
using Section = std::optional<IniDocument::SectionRef>;

// A value as the profile functions read it: trimmed, without enclosing
// quotes; nothing when the key is missing.
std::optional<std::string_view> valueOf(const IniDocument& doc, Section section, std::string_view key) {
  if (!section) return std::nullopt;
  const auto v = doc.find(*section, key);
  if (!v) return std::nullopt;
  return profile::unquote(*v);
}

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Reads a number as "%d" does (blanks, a sign, decimal digits, the rest left
// for what follows) and moves `text` past it, but refuses a number outside
// the 32-bit range rather than giving an arbitrary value.
bool takeInt(std::string_view& text, int& out) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t digits = i;
  const long long limit = negative ? 2147483648ll : 2147483647ll;
  long long magnitude = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    magnitude = magnitude * 10 + (text[i] - '0');
    if (magnitude > limit) return false;
  }
  if (i == digits) return false;
  out = static_cast<int>(negative ? -magnitude : magnitude);
  text.remove_prefix(i);
  return true;
}

bool takeChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

int intValue(const IniDocument& doc, Section section, std::string_view key, int fallback) {
  auto text = valueOf(doc, section, key);
  int n = 0;
  return text && takeInt(*text, n) ? n : fallback;
}

std::string textValue(const IniDocument& doc, Section section, std::string_view key, std::string_view fallback) {
  return std::string(valueOf(doc, section, key).value_or(fallback));
}

bool isComponent(int c) { return c >= 0 && c <= 255; }

// "red, green, blue"; black when missing or malformed.
uint32_t colorValue(const IniDocument& doc, Section section, std::string_view key) {
  auto text = valueOf(doc, section, key);
  if (!text) return 0;
  std::string_view& rest = *text;
  int r = 0, g = 0, b = 0;
  const bool read = takeInt(rest, r) && takeChar(rest, ',') && takeInt(rest, g) && takeChar(rest, ',') &&
                    takeInt(rest, b);
  return read && isComponent(r) && isComponent(g) && isComponent(b) ? packColor(r, g, b) : 0;
}

void readScheme(const IniDocument& doc, const std::string& sectionName, StoredScheme& scheme) {
  const Section section = doc.findSection(sectionName);
  const auto* builtIn = std::find(std::begin(kBuiltInSchemeKeys), std::end(kBuiltInSchemeKeys), sectionName);
  if (builtIn != std::end(kBuiltInSchemeKeys)) {
    scheme.key = sectionName;
    scheme.name = kBuiltInSchemeNames[builtIn - std::begin(kBuiltInSchemeKeys)];
  } else {
    scheme.key = kCustomSchemeKey;
    scheme.name = textValue(doc, section, "Name", "Custom");
  }
  const auto& colorKeys = colorKeyNames();
  scheme.colors.resize(colorKeys.size());
  for (std::size_t i = 0; i < colorKeys.size(); ++i) scheme.colors[i] = colorValue(doc, section, colorKeys[i]);
  scheme.maxColors = intValue(doc, section, "MaxColors", kDefaultMaxColors);
  for (const EntityKey& k : kEntityKeys) scheme.entityColors[k.slot] = intValue(doc, section, k.name, k.fallback);
}

}  // namespace

SchemePalette defaultSchemePalette() {
  SchemePalette p{};
  p.MaxColors = kDefaultMaxColors;
  for (const EntityKey& k : kEntityKeys) p.entityColors[k.slot] = k.fallback;
  return p;
}

ColorFile readColorFile(const IniDocument& doc) {
  const Section settings = doc.findSection("DefaultSettings");
  ColorFile file;
  file.surfaceArrowSameAsElement = intValue(doc, settings, "SArrowSameAsElement", 0) == 1;
  file.useCurColorForToolpath = intValue(doc, settings, "UseCurColorForToolpath", 0);
  file.currentKey = textValue(doc, settings, "CurrentScheme", "DefaultScheme");
  file.defaultKey = textValue(doc, settings, "DefaultScheme", "DefaultScheme");

  const int sectionCount = static_cast<int>(doc.sectionCount());
  const int customCount = std::clamp(intValue(doc, settings, "NumCustomScheme", 0), 0, sectionCount);
  file.sections.reserve(std::size(kBuiltInSchemeKeys) + std::size_t(customCount));
  for (std::string_view key : kBuiltInSchemeKeys) file.sections.emplace_back(key);
  for (int n = 1; n <= customCount; ++n) file.sections.push_back(std::string(kCustomSchemeKey) + std::to_string(n));
  file.schemes.resize(file.sections.size());
  for (std::size_t i = 0; i < file.sections.size(); ++i) readScheme(doc, file.sections[i], file.schemes[i]);

  const auto& colorKeys = colorKeyNames();
  const Section map16To64 = doc.findSection("ColorMap16To64");
  for (std::size_t i = 0; i < file.map16To64.size(); ++i) file.map16To64[i] = intValue(doc, map16To64, colorKeys[i], 0);
  const Section map64To16 = doc.findSection("ColorMap64To16");
  for (std::size_t i = 0; i < file.map64To16.size(); ++i) file.map64To16[i] = intValue(doc, map64To16, colorKeys[i], 0);
  return file;
}

}  // namespace kvaux
