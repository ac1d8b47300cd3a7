// Layer texts are typed by users and stored in mask templates: parses
// arbitrary bytes as a layer text, compares the set with one built by the C
// library's own number reading, and checks that the set's text form reads
// back as the same set.
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "mask/layer_text.h"

using kvaux::fuzz::check;

namespace {

long long readC(const std::string& s) { return std::strtoll(s.c_str(), nullptr, 0); }

void setLayers(LayerSet& set, long long first, long long last) {
  for (long long n = first < 0 ? 0 : first; n <= last && n < KVAUX_LAYER_COUNT; ++n)
    set.words[n / 64] |= uint64_t{1} << (n % 64);
}

// The same reading, the slow and obvious way.
LayerSet reference(std::string_view text) {
  std::string spaceless;
  for (char c : text)
    if (c != ' ') spaceless += c;
  LayerSet set{};
  std::size_t start = 0;
  while (start <= spaceless.size()) {
    std::size_t comma = spaceless.find(',', start);
    if (comma == std::string::npos) comma = spaceless.size();
    const std::string piece = spaceless.substr(start, comma - start);
    start = comma + 1;
    if (piece.empty()) continue;
    const std::size_t dash = piece.find('-');
    if (dash == std::string::npos) {
      const long long n = readC(piece);
      setLayers(set, n, n);
    } else {
      const long long first = readC(piece.substr(0, dash));
      const std::string end = piece.substr(dash + 1);
      setLayers(set, first, end.empty() ? first : readC(end));
    }
  }
  return set;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kvaux::mask;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const LayerSet set = layerSetFromText(text);
  check(std::memcmp(&set, &static_cast<const LayerSet&>(reference(text)), sizeof set) == 0);
  check((set.words[KVAUX_LAYER_SET_WORDS - 1] >> (KVAUX_LAYER_COUNT % 64)) == 0);

  const std::string written = layerTextFromSet(set);
  const LayerSet reread = layerSetFromText(written);
  check(std::memcmp(&set, &reread, sizeof set) == 0);
  check(layerTextFromSet(reread) == written);
  return 0;
}
