#pragma once
// The fixed table of host commands that take shortcuts. A command's index is
// what the host receives in a binding; its name is its key in HOTKEYS.INI.
#include <array>
#include <cstdint>
#include <string_view>

namespace kvaux {

struct HotkeyCommand {
  std::string_view name;         // INI key
  std::string_view displayName;  // shown in the command list
  std::string_view description;
};

inline constexpr uint32_t kHotkeyCommandCount = 53;

extern const std::array<HotkeyCommand, kHotkeyCommandCount> kHotkeyCommands;

// The command list's categories; each runs from its start index up to the
// next category's start ("All" covers every command).
enum class HotkeyCategory { File, Edit, Display, Analyze, Others, All };

struct CommandRange {
  uint32_t first;
  uint32_t last;  // inclusive
};

CommandRange commandRange(HotkeyCategory category);

}  // namespace kvaux
