#pragma once
// Where HOTKEYS.INI is: beside the host's executable, or in a folder the
// host names (its "HotKeysIniPath" setting, possibly written with
// backslashes). An existing file of another letter case is used as it is.
#include <string>
#include <string_view>

namespace kvaux {

std::string hotkeyFileBesideExecutable();
std::string hotkeyFileIn(std::string_view folder);

}  // namespace kvaux
