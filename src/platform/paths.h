#pragma once
// Native paths for the file names the host and its files use. Windows-style
// paths read from files are normalised; a file the system names in upper case
// is found case-insensitively when the exact spelling is absent.
#include <string>
#include <string_view>

namespace kvaux::paths {

// Full path of the running executable (the host program).
std::string executablePath();
// Folder of the running executable up to and including its last '/'.
std::string executableFolder();
// Folder of the host executable, ending in '/', when its file name is the
// host's ("KELVANE.EXE" or "kelvane", any case); empty otherwise.
std::string hostFolder();
bool isHostExecutableName(std::string_view fileName);
// Joins with one '/' between the parts; an empty `base` gives `name`.
std::string join(std::string_view base, std::string_view name);
// Turns backslashes into '/' (paths read from Windows-written files).
std::string normalize(std::string_view path);
// `path` itself when it exists; otherwise the existing path whose components
// match `path`'s case-insensitively, component by component; otherwise `path`.
std::string resolveCase(std::string_view path);

// "<configuration home>/Kelvane", where the library keeps the user's own
// files: $XDG_CONFIG_HOME when it is an absolute path, else "$HOME/.config";
// empty without either.
std::string userConfigFolder();
// Creates `folder` and any missing parent with mode 0700; true when it
// exists as a folder afterwards.
bool createPrivateFolder(const std::string& folder);

}  // namespace kvaux::paths
