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

// A name dialog over the host's buffer: `ask` edits the name read from it
// (at most `maxBytes`), which is written back on success. 0 for a null buffer.
template <typename Ask>
int editHostName(char* buffer, std::size_t maxBytes, Ask&& ask) {
  if (!buffer) return 0;
  QString name = nameFromHost(buffer, maxBytes);
  if (!ask(name)) return 0;
  nameToHost(name, buffer, maxBytes + 1);
  return 1;
}

}  // namespace kvaux::lists
