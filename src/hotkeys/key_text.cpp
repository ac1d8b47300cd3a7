/*
 * Converts between key texts such as "Ctrl+Shift+Z" and VirtualKey values. parseKeyText splits the
 * text at "+" signs: modifierFlag turns each piece into a flag and keyCode turns the last piece
 * into a code. modifierPrefix and keyNameForVirtualKey build the two halves of a text from flags
 * and a code, and a caller joins them. Both directions share the kKeyNames table of names longer
 * than one character.
 */
#include "hotkeys/key_text.h"

#include <kvaux/records.h>

#include <array>

namespace kvaux {
namespace {

struct KeyName {
  std::string_view name;
  uint32_t code;
};

// The mouse names borrow the numbers of the middle-button, page-up and
// page-down keys.
constexpr std::array<KeyName, 10> kKeyNames = {{
    {"Spacebar", vk::Space},
    {"Left", vk::Left},
    {"Up", vk::Up},
    {"Right", vk::Right},
    {"Down", vk::Down},
    {"Plus", vk::Add},
    {"Minus", vk::Subtract},
    {kMiddleButtonKeyName, vk::MiddleButton},
    {kWheelForwardKeyName, vk::PageUp},
    {kWheelAwayKeyName, vk::PageDown},
}};

uint32_t modifierFlag(std::string_view piece) {
  if (piece == "Ctrl") return KVAUX_HOTKEY_CTRL;
  if (piece == "Alt") return KVAUX_HOTKEY_ALT;
  if (piece == "Shift") return KVAUX_HOTKEY_SHIFT;
  return 0;
}

uint32_t keyCode(std::string_view keyName) {
  // A single character's byte is the code, so "Z" gives 90, which is vk::LetterA + 25. An empty
  // piece has no match and gives 0.
  if (keyName.size() == 1) return static_cast<unsigned char>(keyName.front());
  for (const KeyName& k : kKeyNames)
    if (k.name == keyName) return k.code;
  return 0;
}

}  // namespace

VirtualKey parseKeyText(std::string_view text) {
  VirtualKey key;
  std::size_t start = 0;
  for (;;) {
    const std::size_t plus = text.find('+', start);
    // When no "+" remains, npos as the length takes the rest of the text. For "Ctrl+Shift+Z" the
    // pieces are "Ctrl", "Shift" and then "Z", which gives flags Ctrl|Shift and code 90.
    const std::string_view piece = text.substr(start, plus == std::string_view::npos ? plus : plus - start);
    // The last piece also passes through modifierFlag, so "Ctrl+Alt" sets both flags and gets code
    // 0. A trailing "+" leaves an empty last piece, so "+" itself can never be the key.
    key.flags |= modifierFlag(piece);
    if (plus == std::string_view::npos) {
      key.code = keyCode(piece);
      return key;
    }
    start = plus + 1;
  }
}

std::string modifierPrefix(uint32_t flags) {
  std::string prefix;
  if (flags & KVAUX_HOTKEY_CTRL) prefix += "Ctrl+";
  if (flags & KVAUX_HOTKEY_ALT) prefix += "Alt+";
  if (flags & KVAUX_HOTKEY_SHIFT) prefix += "Shift+";
  return prefix;
}

std::string keyNameForVirtualKey(uint32_t code) {
  // Letters 65 to 90 and digits 48 to 57 are their own ASCII characters.
  if ((code >= vk::LetterA && code < vk::LetterA + 26) || (code >= vk::Digit0 && code < vk::Digit0 + 10))
    return std::string(1, static_cast<char>(code));
  // Keypad digits are named like main digits: 101 (Numpad0 + 5) gives "5", which parseKeyText
  // reads back as 53.
  if (code >= vk::Numpad0 && code < vk::Numpad0 + 10) return std::string(1, static_cast<char>('0' + code - vk::Numpad0));
  // These are named "Plus" and "Minus", which parseKeyText reads back through kKeyNames as vk::Add
  // and vk::Subtract.
  if (code == vk::OemPlus) return "Plus";
  if (code == vk::OemMinus) return "Minus";
  // This returns empty before the table search. Without it, code 33 would find the "Mouse Wheel
  // Forward" entry, so the mouse names can only come from parsed text.
  if (code == vk::MiddleButton || code == vk::PageUp || code == vk::PageDown) return {};
  for (const KeyName& k : kKeyNames)
    if (k.code == code) return std::string(k.name);
  return {};
}

}  // namespace kvaux
