#include "platform/path_buffer.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace kvaux::platform {

QString readPathBuffer(const char* buffer, std::size_t capacity) {
  const auto* end = static_cast<const char*>(std::memchr(buffer, '\0', capacity));
  return QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(end ? end - buffer : capacity)));
}

bool fitsPathBuffer(const QString& text, std::size_t capacity) {
  return static_cast<std::size_t>(QFile::encodeName(text).size()) < capacity;
}

void writePathBuffer(const QString& text, char* buffer, std::size_t capacity) {
  if (capacity == 0) return;
  const QByteArray bytes = QFile::encodeName(text);
  std::size_t length = std::min(static_cast<std::size_t>(bytes.size()), capacity - 1);
  // Back off continuation bytes so that no character is cut in half.
  if (length < static_cast<std::size_t>(bytes.size()))
    while (length > 0 && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80) --length;
  std::memcpy(buffer, bytes.constData(), length);
  buffer[length] = '\0';
}

}  // namespace kvaux::platform
