#pragma once
// Letter and digit keys by their position: the desktop platform numbers
// them by the key pressed, not by the character the active layout gives, so
// the C key of a Russian layout is still C. The position is read from a US
// keymap by the key's X (xkb) key code.
#include <cstdint>

namespace kvaux {

// The virtual-key number ('A' to 'Z', '0' to '9') of the US keymap's letter
// or main-keyboard digit at xkb key code `keycode`; 0 for any other key, for
// 0 (events without a native key code) and when no keymap can be built.
uint32_t latinKeyAt(uint32_t keycode);

}  // namespace kvaux
