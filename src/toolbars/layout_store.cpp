#include "toolbars/layout_store.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string_view>

#include "platform/ini_document.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/profile_cache.h"

namespace kvaux::toolbars {
namespace {

bool hasBlankEnd(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  return !s.empty() && (blank(s.front()) || blank(s.back()));
}

// Runs `write` while holding an exclusive flock on "<file>.lock", so the
// read, edit and replace of the file by two processes never interleave.
template <class Fn>
bool underFileLock(const std::string& file, Fn&& write) {
  const int fd = ::open((file + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  int locked;
  do locked = ::flock(fd, LOCK_EX);
  while (locked != 0 && errno == EINTR);
  const bool written = locked == 0 && write();
  ::close(fd);
  return written;
}

}  // namespace

std::string layoutFilePath() {
  const std::string folder = paths::userConfigFolder();
  return folder.empty() ? std::string() : paths::join(folder, "Toolbars.ini");
}

bool isStorableName(const char* section, const char* key) {
  if (!section || !key) return false;
  const std::string_view s(section), k(key);
  if (s.empty() || s.find_first_of("\r\n]") != std::string_view::npos || hasBlankEnd(s)) return false;
  return !k.empty() && k.find_first_of("\r\n=") == std::string_view::npos && k.front() != ';' &&
         k.front() != '[' && !hasBlankEnd(k);
}

std::optional<Layout> loadLayout(const char* section, const char* key) {
  const std::string file = layoutFilePath();
  if (file.empty() || !isStorableName(section, key)) return std::nullopt;
  return profile::ProfileCache::instance().read(file, [&](const profile::IniDocument& doc) -> std::optional<Layout> {
    const std::string* value = doc.find(section, key);
    if (!value) return std::nullopt;
    return parseLayout(profile::unquote(*value));
  });
}

bool saveLayout(const char* section, const char* key, const Layout& layout) {
  const std::string file = layoutFilePath();
  if (file.empty() || !isStorableName(section, key)) return false;
  if (!paths::createPrivateFolder(paths::userConfigFolder())) return false;
  const std::string value = formatLayout(layout);
  return underFileLock(file, [&] { return profile::writeString(file, section, key, value.c_str()); });
}

}  // namespace kvaux::toolbars
