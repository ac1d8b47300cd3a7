#pragma once
// The host's path buffers: byte strings in the file system's encoding,
// NUL-terminated within a fixed capacity.
#include <QString>

#include <cstddef>

namespace kvaux::platform {

// The path held in `buffer`: its bytes up to the NUL, or all `capacity`
// bytes when there is none.
QString readPathBuffer(const char* buffer, std::size_t capacity);
// True when the encoded `text` fits with its NUL.
bool fitsPathBuffer(const QString& text, std::size_t capacity);
// Writes the encoded `text`, cut to at most capacity - 1 bytes at a UTF-8
// character boundary, and the NUL. Nothing is written for capacity 0.
void writePathBuffer(const QString& text, char* buffer, std::size_t capacity);

}  // namespace kvaux::platform
