/*
 * Converts between QString paths and fixed-capacity C buffers through Qt's file-name encoding;
 * reading stops at the first NUL or at the capacity, and writing cuts at a character boundary and
 * terminates any nonzero buffer.
 */
#include "platform/path_buffer.h"

#include <QFile>

#include <cstring>

#include "platform/utf8.h"

namespace kvaux::platform {

QString readPathBuffer(const char* buffer, std::size_t capacity) {
  const auto* end = static_cast<const char*>(std::memchr(buffer, '\0', capacity));
  return QFile::decodeName(QByteArray(buffer, static_cast<qsizetype>(end ? end - buffer : capacity)));
}

bool fitsPathBuffer(const QString& text, std::size_t capacity) {
  // Strict less-than leaves room for the NUL: nine encoded bytes fit capacity 10, ten do not.
  return static_cast<std::size_t>(QFile::encodeName(text).size()) < capacity;
}

void writePathBuffer(const QString& text, char* buffer, std::size_t capacity) {
  if (capacity == 0) return;
  const QByteArray bytes = QFile::encodeName(text);
  const std::size_t length = utf8Prefix(bytes.constData(), static_cast<std::size_t>(bytes.size()), capacity - 1);
  std::memcpy(buffer, bytes.constData(), length);
  buffer[length] = '\0';
}

}  // namespace kvaux::platform
