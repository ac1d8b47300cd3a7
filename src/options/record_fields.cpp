/*
 * Converts between fixed-size, zero-terminated char fields of the record and QString in UTF-8. In
 * both directions, a multibyte character that does not fit whole is left out.
 */
#include "options/record_fields.h"

#include <QByteArray>

#include <cstring>
#include <string>

#include "platform/utf8.h"

namespace kvaux::options {

QString textFromField(const char* field, size_t size) {
  const void* end = std::memchr(field, 0, size);
  // Without a zero byte, the whole field is taken.
  const size_t n = end ? static_cast<size_t>(static_cast<const char*>(end) - field) : size;
  std::string text(field, n);
  // A field filled to its end may cut a character: drop the partial tail.
  size_t cut = text.size();
  while (cut > 0 && (static_cast<unsigned char>(text[cut - 1]) & 0xC0) == 0x80) --cut;
  if (cut > 0 && static_cast<unsigned char>(text[cut - 1]) >= 0xC0) {
    const unsigned char lead = static_cast<unsigned char>(text[cut - 1]);
    const size_t need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (text.size() - (cut - 1) < need) text.resize(cut - 1);
  }
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void textToField(const QString& qtext, char* field, size_t size) {
  if (size == 0) return;
  const QByteArray text = qtext.toUtf8();
  // At most size - 1 bytes are copied, so the zero fill always leaves a terminator.
  const size_t n = platform::utf8Prefix(text.constData(), static_cast<size_t>(text.size()), size - 1);
  std::memcpy(field, text.data(), n);
  // The zero fill also clears whatever the field held past the new text.
  std::memset(field + n, 0, size - n);
}

}  // namespace kvaux::options
