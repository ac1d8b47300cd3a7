/*
 * Converts names between Qt strings and the host's fixed-size UTF-8 byte buffers. Reads are
 * bounded by a byte count, and writes are cut at a character boundary and terminated with a NUL.
 */
#include "lists/host_names.h"

#include <QByteArray>

#include <cstring>

#include "platform/utf8.h"

namespace kvaux::lists {
QString nameFromHost(const char* text, std::size_t maxBytes) {
  if (!text) return {};
  const std::size_t length = strnlen(text, maxBytes);
  QString name = QString::fromUtf8(text, static_cast<qsizetype>(length));
  // A character cut by the bound decodes as a replacement character.
  while (name.endsWith(QChar::ReplacementCharacter) && length == maxBytes) name.chop(1);
  return name;
}

void nameToHost(const QString& name, char* buffer, std::size_t size) {
  if (!buffer || size == 0) return;
  const QByteArray bytes = name.toUtf8();
  // This keeps one byte of the buffer for the terminating NUL.
  const std::size_t n = platform::utf8Prefix(bytes.constData(), static_cast<std::size_t>(bytes.size()), size - 1);
  std::memcpy(buffer, bytes.constData(), n);
  buffer[n] = '\0';
}

}  // namespace kvaux::lists
