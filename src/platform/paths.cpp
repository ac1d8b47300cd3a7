/*
 * Builds native paths for the host. The executable's path comes from /proc/self/exe, and joined,
 * backslash-normalised paths feed resolveCase. resolveCase walks a path one component at a time
 * and swaps each missing component for a case-insensitive match in the folder built so far. The
 * configuration folder follows XDG_CONFIG_HOME or HOME, and createPrivateFolder creates missing
 * parents first by recursion.
 */
#include "platform/paths.h"

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kvaux::paths {
namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool equalNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `folder` whose name matches `name` case-insensitively; the
// first in byte order when several do, so the choice does not depend on the
// order the folder lists them in.
std::string matchInFolder(const std::string& folder, std::string_view name) {
  std::string best;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return best;
  while (const dirent* e = ::readdir(dir)) {
    std::string_view entry = e->d_name;
    // Byte-order comparison keeps the smallest matching name: of "Foo" and "FOO", "FOO" wins
    // because 'O' sorts before 'o'.
    if (equalNoCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  ::closedir(dir);
  return best;
}

}  // namespace

std::string executablePath() {
  std::string buf(4096, '\0');
  // readlink writes no terminating NUL and returns the byte count, or -1 on failure, which leaves
  // an empty path.
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
  buf.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return buf;
}

std::string executableFolder() {
  std::string exe = executablePath();
  // Without any '/', rfind gives npos and npos + 1 wraps to 0, so the result is empty.
  return exe.substr(0, exe.rfind('/') + 1);
}

std::string hostFolder() {
  std::string exe = executablePath();
  auto slash = exe.rfind('/');
  if (slash == std::string::npos || !isHostExecutableName(std::string_view(exe).substr(slash + 1))) return {};
  return exe.substr(0, slash + 1);
}

bool isHostExecutableName(std::string_view fileName) {
  return equalNoCase(fileName, "KELVANE.EXE") || equalNoCase(fileName, "kelvane");
}

std::string join(std::string_view base, std::string_view name) {
  if (base.empty()) return std::string(name);
  while (base.size() > 1 && base.back() == '/') base.remove_suffix(1);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  std::string out(base);
  // The root keeps its single slash: join("/", "etc") gives "/etc", and join("a//", "/b") gives
  // "a/b".
  if (out != "/") out += '/';
  out += name;
  return out;
}

std::string normalize(std::string_view path) {
  std::string out(path);
  std::replace(out.begin(), out.end(), '\\', '/');
  return out;
}

std::string resolveCase(std::string_view path) {
  std::string original(path);
  if (path.empty() || exists(original)) return original;
  std::string resolved;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    // The last component ends at the path's end rather than at a slash, so a trailing part with no
    // slash after it is still handled.
    std::size_t slash = std::min(path.find('/', pos), path.size());
    std::string_view part = path.substr(pos, slash - pos);
    bool last = slash == path.size();
    // The empty first part of an absolute path such as "/Etc/x" adds nothing but its slash, so
    // resolved starts as "/".
    if (!part.empty() && part != "." && part != "..") {
      std::string candidate = resolved + std::string(part);
      if (!exists(candidate)) {
        std::string match = matchInFolder(resolved, part);
        // A single component with no match abandons the whole path and returns it as given.
        if (match.empty()) return original;
        candidate = resolved + match;
      }
      resolved = std::move(candidate);
    } else {
      resolved += part;
    }
    if (!last) resolved += '/';
    pos = slash + 1;
  }
  return resolved;
}

std::string userConfigFolder() {
  std::string base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    base = join(home, ".config");
  return base.empty() ? std::string() : join(base, "Kelvane");
}

bool createPrivateFolder(const std::string& folder) {
  struct stat st;
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  const auto slash = folder.find_last_of('/');
  // Parents are created first by recursion; slash > 0 stops the recursion at the root of an
  // absolute path.
  if (slash != std::string::npos && slash > 0 && !createPrivateFolder(folder.substr(0, slash))) return false;
  // A failed mkdir still counts as success when the folder exists by then, for example when
  // another process created it between the stat and the mkdir.
  return ::mkdir(folder.c_str(), 0700) == 0 || (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

}  // namespace kvaux::paths
