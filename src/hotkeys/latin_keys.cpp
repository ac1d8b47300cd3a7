/*
 * Builds a 256-entry table, once, that maps xkb key codes to the virtual-key numbers of letters
 * and digits. It compiles a US evdev/pc105 keymap and reads each key's single level-one symbol in
 * the first layout. latinKeyAt answers every lookup from that table.
 */
#include "hotkeys/latin_keys.h"

#include <xkbcommon/xkbcommon.h>

#include <array>

namespace kvaux {
namespace {

constexpr std::size_t kKeycodeCount = 256;  // the X protocol's key code range

std::array<uint8_t, kKeycodeCount> buildTable() {
  std::array<uint8_t, kKeycodeCount> table{};
  xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  if (!context) return table;
  const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
  if (xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS)) {
    // Key codes below 8 stay 0; X key codes start at 8.
    for (xkb_keycode_t code = 8; code < kKeycodeCount; ++code) {
      const xkb_keysym_t* syms = nullptr;
      // A key with no symbol, or with several symbols, at that level keeps 0.
      if (xkb_keymap_key_get_syms_by_level(keymap, code, 0, 0, &syms) != 1) continue;
      const xkb_keysym_t sym = syms[0];
      // For example, XKB_KEY_c gives 'A' + 2, which is 67.
      if (sym >= XKB_KEY_a && sym <= XKB_KEY_z) table[code] = static_cast<uint8_t>('A' + (sym - XKB_KEY_a));
      else if (sym >= XKB_KEY_0 && sym <= XKB_KEY_9) table[code] = static_cast<uint8_t>('0' + (sym - XKB_KEY_0));
    }
    xkb_keymap_unref(keymap);
  }
  xkb_context_unref(context);
  return table;
}

}  // namespace

uint32_t latinKeyAt(uint32_t keycode) {
  // This is a function-local static, so the keymap is compiled only on the first call.
  static const std::array<uint8_t, kKeycodeCount> table = buildTable();
  return keycode < kKeycodeCount ? table[keycode] : 0;
}

}  // namespace kvaux
