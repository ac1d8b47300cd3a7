/*
 * Converts between comma-separated layer text and a LayerSet bit array, and tests single layers.
 * Parsing splits the text at commas, strips spaces from each piece and reads its one or two
 * numbers with a strtol-like reader. It then sets the clipped range word by word. Formatting walks
 * the words for runs of set bits and writes each run as "n" or "first-last".
 */
#include "mask/layer_text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>

namespace kvaux::mask {
namespace {

constexpr int64_t kLayerCount = KVAUX_LAYER_COUNT;
// Numbers grow no further than this, so any length of digits stays in range
// and still reads as a layer beyond the last.
constexpr int64_t kNumberCap = int64_t{1} << 40;

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Letters give 10 to 15 in either case. 99 is above every base, so any other character ends a
// number.
int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// strtol with base 0 on the leading part of `text`, saturated at the cap.
int64_t readCInteger(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  // A leading 0 means octal unless "0x" is followed by a hex digit. So "0x" alone reads as 0 and
  // stops at the x, and "08" stops at the 8.
  if (i < text.size() && text[i] == '0') {
    base = 8;
    if (i + 2 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X') && digitValue(text[i + 2]) < 16) {
      base = 16;
      i += 2;
    }
  }
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = digitValue(text[i]);
    if (d >= base) break;
    // With the cap at 2^40, value * 16 + 15 stays far inside int64_t, so a long run of digits
    // cannot overflow.
    value = std::min(value * base + d, kNumberCap);
  }
  return negative ? -value : value;
}

// Clipped to the layer range, so a reversed or wholly outside range sets nothing. Example 60-70:
// word 0 gets bits 60 to 63, then n becomes 64 and word 1 gets mask 0x7F for layers 64 to 70.
void setRange(LayerSet& set, int64_t first, int64_t last) {
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, kLayerCount - 1);
  for (int64_t n = first; n <= last;) {
    const auto word = static_cast<std::size_t>(n / 64);
    const int from = static_cast<int>(n % 64);
    const int to = static_cast<int>(std::min<int64_t>(last - n + from, 63));
    const uint64_t bits = (to == 63 ? ~uint64_t{0} : (uint64_t{1} << (to + 1)) - 1) & (~uint64_t{0} << from);
    set.words[word] |= bits;
    n += to - from + 1;
  }
}

void addPiece(LayerSet& set, std::string_view piece) {
  // The first "-" splits the piece, so "-5" reads as the range 0 to 5 and "3-" as layer 3 alone.
  const std::size_t dash = piece.find('-');
  if (dash == std::string_view::npos) {
    const int64_t layer = readCInteger(piece);
    setRange(set, layer, layer);
    return;
  }
  const int64_t first = readCInteger(piece.substr(0, dash));
  const std::string_view end = piece.substr(dash + 1);
  setRange(set, first, end.empty() ? first : readCInteger(end));
}

// The first layer from `n` on that is not set, a whole word at a time.
int runEnd(const LayerSet& set, int n) {
  while (n / 64 < KVAUX_LAYER_SET_WORDS) {
    const int shift = n % 64;
    // The shift fills with zeros, so ones counts the run only up to the word's end.
    const int ones = std::countr_one(set.words[n / 64] >> shift);
    n += std::min(ones, 64 - shift);
    // Only a run that reaches bit 63 continues into the next word.
    if (ones < 64 - shift) break;
  }
  return n;
}

void appendNumber(std::string& out, int n) {
  // Twelve chars hold any 32-bit int with its sign.
  char buf[12];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

}  // namespace

LayerSet layerSetFromText(std::string_view text) {
  LayerSet set{};
  std::string spaceless;
  // Running while start equals the size still visits the piece after a trailing comma. When no
  // comma is found, npos is clipped to the end.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    std::string_view piece = text.substr(start, comma - start);
    // Only plain spaces are removed, and only a piece that contains one is copied.
    if (piece.find(' ') != std::string_view::npos) {
      spaceless.assign(piece);
      std::erase(spaceless, ' ');
      piece = spaceless;
    }
    if (!piece.empty()) addPiece(set, piece);
    start = comma + 1;
  }
  return set;
}

std::string layerTextFromSet(const LayerSet& set) {
  std::string text;
  int n = 0;
  while (n < kLayerCount) {
    const uint64_t rest = set.words[n / 64] >> (n % 64);
    if (rest == 0) {
      // An empty remainder jumps to the first layer of the next word.
      n = (n / 64 + 1) * 64;
      continue;
    }
    n += std::countr_zero(rest);
    // Set bits past the last layer are never printed.
    if (n >= kLayerCount) break;
    const int first = n;
    n = std::min(runEnd(set, n), static_cast<int>(kLayerCount));
    if (!text.empty()) text += ',';
    appendNumber(text, first);
    // Example: layers 1, 3 and 5 to 12 give "1,3,5-12"; a run of two, 5 and 6, gives "5-6".
    if (n - 1 > first) {
      text += '-';
      appendNumber(text, n - 1);
    }
  }
  return text;
}

bool hasLayer(const LayerSet& set, int layer) {
  return layer >= 0 && layer < kLayerCount && (set.words[layer / 64] >> (layer % 64)) & 1u;
}

}  // namespace kvaux::mask
