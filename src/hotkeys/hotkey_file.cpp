/*
 * Builds the HOTKEYS.INI path beside the executable or in a folder the host names, normalized and
 * joined, then resolved to an existing file's letter case.
 */
#include "hotkeys/hotkey_file.h"

#include "platform/paths.h"

namespace kvaux {
namespace {
constexpr std::string_view kHotkeyFileName = "HOTKEYS.INI";
}

std::string hotkeyFileBesideExecutable() {
  return paths::resolveCase(paths::executableFolder() + std::string(kHotkeyFileName));
}

std::string hotkeyFileIn(std::string_view folder) {
  return paths::resolveCase(paths::join(paths::normalize(folder), kHotkeyFileName));
}

}  // namespace kvaux
