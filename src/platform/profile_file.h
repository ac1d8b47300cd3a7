#pragma once
// The file side of the profile functions: a cheap signature that tells
// whether a file changed since it was read, whole-file reads, a lock that
// serialises writers of one file across threads and processes, and atomic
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
// Anything but a regular file (a FIFO, a device, a folder) fails without
// blocking.
LoadedFile loadFile(const std::string& path);

// Holds an advisory lock (flock) on ".<name>.kvaux-lock" beside the file, so
// a writer's read, edit and rename of the file happen as one step for every
// other writer, in this process or another. A symbolic link is locked and
// replaced at the file it points to. The lock file stays (removing it would
// let two writers lock different files); when it cannot be opened the
// writer goes on unlocked, and the write then fails in the same folder.
// Never take a second lock on the same file in one thread: it waits forever.
class FileLock {
 public:
  explicit FileLock(const std::string& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // The file the lock guards: `path`, or what it links to.
  const std::string& target() const { return target_; }

 private:
  std::string target_;
  int fd_ = -1;
};

// Writes `content` to a temporary file ".<name>.kvaux-tmp-<pid>-<n>" beside
// the locked file, flushes it to disk and renames it over the file, keeping
// the old file's permission bits. A file without write permission, a missing
// folder or any failed step leaves the file untouched and gives nothing;
// success gives the new signature. Temporaries a killed writer left behind
// are removed on the way: those of this file at once (the lock shows no
// writer is using them), those of other files once they are a minute old and
// their file is not locked.
std::optional<FileSignature> replaceFile(const FileLock& lock, std::string_view content);
// The same under a lock of its own, for writers of whole files.
std::optional<FileSignature> replaceFile(const std::string& path, std::string_view content);

}  // namespace kvaux::profile
