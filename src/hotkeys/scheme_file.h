#pragma once
// A keyboard scheme in HOTKEYS.INI: one section, one key per command that has
// bindings, its key texts joined by ",". "NOHOTKEY" marks a command without
// bindings.
#include <string_view>

#include "hotkeys/hotkey_entry.h"

namespace kvaux {

inline constexpr std::string_view kNoHotkey = "NOHOTKEY";

// The scheme's entries in command order, each command's in the order its
// value lists them. Empty pieces of a value bind nothing.
HotkeyTable readHotkeyScheme(std::string_view file, std::string_view scheme);

// Replaces the section's keys with the table's: each command's value lists
// its key texts from its last entry to its first, and commands without
// entries get no key. Entries with an unknown command are left out. False
// when the file could not be written.
bool writeHotkeyScheme(std::string_view file, std::string_view scheme, const HotkeyTable& table);

}  // namespace kvaux
