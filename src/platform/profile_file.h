#pragma once
// The file side of the profile functions: a cheap signature that tells
// whether a file changed since it was read, whole-file reads, and atomic
// replacement that never leaves a half-written file behind.
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace kvaux::profile {

// Identity and change stamp of a file; any rewrite, in place or by rename,
// changes at least one field.
struct FileSignature {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long mtimeSec = 0, mtimeNsec = 0;
  long ctimeSec = 0, ctimeNsec = 0;
  bool operator==(const FileSignature&) const = default;
};

enum class LoadStatus { Loaded, Missing, Failed };

struct LoadedFile {
  LoadStatus status = LoadStatus::Missing;
  std::string content;
  FileSignature signature;
};

// The signature of `path`, or nothing when it cannot be stat'ed.
std::optional<FileSignature> fileSignature(const std::string& path);
LoadedFile loadFile(const std::string& path);

// Writes `content` to a temporary file beside `path`, flushes it to disk and
// renames it over `path`, keeping the old file's permission bits. A file
// without write permission, a missing folder or any failed step leaves
// `path` untouched and gives nothing; success gives the new signature.
std::optional<FileSignature> replaceFile(const std::string& path, std::string_view content);

}  // namespace kvaux::profile
