#pragma once
// Key texts: how a shortcut is stored and shown, modifier prefixes in the
// order "Ctrl+", "Alt+", "Shift+" and then one key name ("Ctrl+Shift+Z",
// "Mouse Wheel Away").
#include <cstdint>
#include <string>
#include <string_view>

#include "hotkeys/virtual_keys.h"

namespace kvaux {

inline constexpr std::size_t kMaxKeyTextLength = 259;

inline constexpr std::string_view kMiddleButtonKeyName = "Middle Button";
inline constexpr std::string_view kWheelForwardKeyName = "Mouse Wheel Forward";
inline constexpr std::string_view kWheelAwayKeyName = "Mouse Wheel Away";

// Every "Ctrl", "Alt" or "Shift" piece between the "+" signs sets its flag;
// the text after the last "+" names the key: one character gives its own
// code, a name of the key name table its number, anything else 0.
VirtualKey parseKeyText(std::string_view text);

// The prefixes of the modifiers in `flags`, e.g. "Ctrl+Shift+".
std::string modifierPrefix(uint32_t flags);

// The key name a captured key appends to a key text; empty for keys that
// take no part in shortcuts (function keys, Tab, Enter...).
std::string keyNameForVirtualKey(uint32_t code);

}  // namespace kvaux
