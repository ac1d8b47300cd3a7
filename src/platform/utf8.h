#pragma once
// UTF-8 text in the host's fixed-size byte buffers.
#include <cstddef>

namespace kvaux::platform {

// The length of the longest prefix of the `length` bytes at `bytes` that
// holds at most `max` bytes and ends at a character boundary: a cut backs
// off the continuation bytes (10xxxxxx) of the character it would split.
inline std::size_t utf8Prefix(const char* bytes, std::size_t length, std::size_t max) {
  if (length <= max) return length;
  std::size_t cut = max;
  while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) --cut;
  return cut;
}

}  // namespace kvaux::platform
