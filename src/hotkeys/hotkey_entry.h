#pragma once
// One binding inside the library: the key text it was made from and what the
// host receives for it. A table is an ordered list of them; a command may
// have several.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvaux {

struct HotkeyEntry {
  std::string keyText;  // at most kMaxKeyTextLength characters
  uint32_t commandIndex = 0;
  uint32_t keyCode = 0;
  uint32_t modifierFlags = 0;
  bool operator==(const HotkeyEntry&) const = default;
};

using HotkeyTable = std::vector<HotkeyEntry>;

// The entry for `keyText` (cut to its longest length) bound to `command`.
HotkeyEntry makeHotkeyEntry(std::string_view keyText, uint32_t command);

}  // namespace kvaux
