#include "platform/profile_file.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvaux::profile {
namespace {

FileSignature signatureOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_ctim.tv_sec,
          st.st_ctim.tv_nsec};
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A symbolic link is kept: the file it points to is the one replaced.
std::string targetOf(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char resolved[PATH_MAX];
  return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string folderOf(const std::string& path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr std::string_view kLockSuffix = ".kvaux-lock";
constexpr std::string_view kTempMark = ".kvaux-tmp-";
constexpr time_t kStaleTempSeconds = 60;

std::string lockPathOf(const std::string& folder, const std::string& name) {
  return folder + "/." + name + std::string(kLockSuffix);
}

// Creates a new file beside `path` whose name no other writer uses.
int createSibling(const std::string& path, std::string& name) {
  static std::atomic<unsigned> counter{0};
  const std::string prefix = folderOf(path) + "/." + nameOf(path) + std::string(kTempMark);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// True when no writer holds the lock of the file named `name` in `folder`.
bool unlocked(const std::string& folder, const std::string& name) {
  Fd fd(::open(lockPathOf(folder, name).c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return errno == ENOENT;
  return ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

// Removes temporaries of killed writers from the folder of `target`, whose
// lock the caller holds.
void removeStaleTemps(const std::string& target) {
  const std::string folder = folderOf(target);
  const std::string own = nameOf(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name = entry->d_name;
    const auto mark = name.rfind(kTempMark);
    if (name.front() != '.' || mark == std::string_view::npos || mark < 2) continue;
    const std::string file(name.substr(1, mark - 1));
    const std::string path = folder + "/" + std::string(name);
    if (file != own) {
      struct stat st;
      if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || now - st.st_mtime < kStaleTempSeconds ||
          !unlocked(folder, file))
        continue;
    }
    ::unlink(path.c_str());
  }
  ::closedir(dir);
}

}  // namespace

FileLock::FileLock(const std::string& path) : target_(targetOf(path)) {
  const std::string lockPath = lockPathOf(folderOf(target_), nameOf(target_));
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd_ < 0) fd_ = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd_ < 0) return;
  while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<FileSignature> fileSignature(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return std::nullopt;
  return signatureOf(st);
}

LoadedFile loadFile(const std::string& path) {
  LoadedFile out;
  // Non-blocking, so a FIFO opens at once and is then refused as not a
  // regular file instead of waiting for a writer.
  Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) {
    out.status = errno == ENOENT || errno == ENOTDIR ? LoadStatus::Missing : LoadStatus::Failed;
    return out;
  }
  struct stat st;
  out.status = LoadStatus::Failed;
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return out;
  // The signature is taken before reading, so a change during the read
  // shows on the next check.
  out.signature = signatureOf(st);
  // One byte more than the file holds, so the read that finds the end needs
  // no larger buffer (which would copy the text into fresh pages).
  out.content.resize(static_cast<size_t>(st.st_size) + 1);
  size_t done = 0;
  for (;;) {
    if (done == out.content.size()) out.content.resize(done + 4096);
    ssize_t n = ::read(fd.get(), out.content.data() + done, out.content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return out;
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out.content.resize(done);
  out.status = LoadStatus::Loaded;
  return out;
}

std::optional<FileSignature> replaceFile(const FileLock& lock, std::string_view content) {
  const std::string& target = lock.target();
  struct stat old;
  bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    // Permission bits are checked as well as access(): the superuser may
    // write anything, yet a file marked read-only stays as it is.
    if (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
      return std::nullopt;
  } else if (errno != ENOENT) {
    return std::nullopt;
  }

  removeStaleTemps(target);
  std::string temp;
  Fd fd(createSibling(target, temp));
  if (fd.get() < 0) return std::nullopt;
  bool ok = writeAll(fd.get(), content);
  if (ok && exists) {
    ok = ::fchmod(fd.get(), old.st_mode & 07777) == 0;
    if (ok && (old.st_uid != ::geteuid() || old.st_gid != ::getegid()))
      (void)!::fchown(fd.get(), old.st_uid, old.st_gid);
  }
  ok = ok && ::fsync(fd.get()) == 0 && ::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return std::nullopt;
  }
  // The rename itself is made durable by flushing the folder.
  Fd folder(::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
  struct stat now;
  if (::fstat(fd.get(), &now) != 0) return FileSignature{};
  return signatureOf(now);
}

std::optional<FileSignature> replaceFile(const std::string& path, std::string_view content) {
  FileLock lock(path);
  return replaceFile(lock, content);
}

}  // namespace kvaux::profile
