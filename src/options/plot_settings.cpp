/*
 * Readers over a string_view with a position index. readInt and readUpToBar move the position only
 * when they read something, so a caller can test a field and give up. parsePlotterFile cuts the
 * text into lines for parsePlotterLine, the setting and pen readers split at blanks, and the
 * formatters write the shapes the readers take back.
 */
#include "options/plot_settings.h"

#include <algorithm>
#include <climits>

namespace kvaux::options {
namespace {

// These are the same six characters isspace gives in the C locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void skipBlanks(std::string_view text, size_t& at) {
  while (at < text.size() && isBlank(text[at])) ++at;
}

// An optional sign and at least one digit, as "%d" reads them; the value
// saturates at the int range.
std::optional<int> readInt(std::string_view text, size_t& at) {
  size_t i = at;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const size_t digits = i;
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
  // A lone sign is not a number and leaves at unchanged.
  if (i == digits) return std::nullopt;
  at = i;
  if (negative) value = -value;
  return static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
}

// A non-empty run of characters other than '|', as "%[^|]" reads it.
std::optional<std::string> readUpToBar(std::string_view text, size_t& at) {
  // With no '|', the run reaches the end of the text.
  const size_t bar = std::min(text.find('|', at), text.size());
  if (bar == at) return std::nullopt;
  std::string out(text.substr(at, bar - at));
  at = bar;
  return out;
}

std::string_view withoutLineEnd(std::string_view line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
  return line;
}

std::string readWord(std::string_view text, size_t& at) {
  skipBlanks(text, at);
  const size_t start = at;
  while (at < text.size() && !isBlank(text[at])) ++at;
  return std::string(text.substr(start, at - start));
}

}  // namespace

std::optional<PlotterEntry> parsePlotterLine(std::string_view line) {
  // '#' is checked on the very first character, before any blanks are skipped.
  if (line.empty() || line.front() == '#' || line.find('|') == std::string_view::npos) return std::nullopt;
  size_t at = 0;
  skipBlanks(line, at);
  // The leading number is read only to check the shape of the line; its value is dropped.
  if (!readInt(line, at) || at >= line.size() || line[at++] != '|') return std::nullopt;
  std::optional<std::string> key = readUpToBar(line, at);
  if (!key || at >= line.size() || line[at++] != '|') return std::nullopt;
  // The name runs to the next '|' or the line end, which is not part of it.
  const std::string name = readUpToBar(line, at).value_or(std::string());
  // For example, "3|HP7475|HP 7475A\r" gives key "HP7475" and name "HP 7475A".
  const std::string_view shown = withoutLineEnd(name);
  if (shown.empty()) return std::nullopt;
  return PlotterEntry{std::move(*key), std::string(shown)};
}

std::vector<PlotterEntry> parsePlotterFile(std::string_view text) {
  std::vector<PlotterEntry> out;
  while (!text.empty()) {
    // The last line may lack '\n'; clamping to the size takes it whole.
    const size_t end = std::min(text.find('\n'), text.size());
    if (std::optional<PlotterEntry> entry = parsePlotterLine(text.substr(0, end))) out.push_back(std::move(*entry));
    // Moves past the '\n', never past the end of the text.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return out;
}

PlotterSetting parsePlotterSetting(std::string_view value) {
  PlotterSetting s;
  size_t at = 0;
  s.key = readWord(value, at);
  s.paper = readWord(value, at);
  skipBlanks(value, at);
  // Pens are read only after a paper. For example, "HP7475 A 8   Name, paper size, pens" gives
  // HP7475, A and 8, and the comment is never read.
  if (!s.paper.empty()) s.pens = readInt(value, at).value_or(0);
  return s;
}

std::string formatPlotterSetting(const PlotterSetting& s) {
  return s.key + " " + s.paper + " " + std::to_string(s.pens) + "         Name, paper size, pens";
}

PenHalf parsePenValue(std::string_view value) {
  PenHalf pens{};
  size_t at = 0;
  // For example, "1 2 x 4" fills pens 0 and 1, stops at x, and leaves the rest 0.
  for (int& pen : pens) {
    skipBlanks(value, at);
    const std::optional<int> n = readInt(value, at);
    if (!n) break;
    pen = *n;
  }
  return pens;
}

std::string formatPenValue(const PenHalf& pens) {
  std::string out;
  for (int pen : pens) {
    // All 32 numbers are written, zeros included.
    if (!out.empty()) out += ' ';
    out += std::to_string(pen);
  }
  return out;
}

}  // namespace kvaux::options
