#pragma once
// Names cross the host boundary as UTF-8 in byte buffers of fixed size.
#include <QString>

#include <cstddef>

namespace kvaux::lists {

// Reads at most `maxBytes` bytes of `text` (less at a NUL), dropping a
// character cut at the end. A null text reads as empty.
QString nameFromHost(const char* text, std::size_t maxBytes);
// Writes `name` into `buffer` of `size` bytes: at most size - 1 bytes, cut
// at a character boundary, always NUL-terminated.
void nameToHost(const QString& name, char* buffer, std::size_t size);

}  // namespace kvaux::lists
