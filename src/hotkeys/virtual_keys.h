#pragma once
// The desktop platform's virtual-key numbers: the host and HOTKEYS.INI speak
// them, so bindings keep them. Qt key events are mapped onto them here.
#include <QtCore/qnamespace.h>

#include <cstdint>

namespace kvaux {

namespace vk {
inline constexpr uint32_t MiddleButton = 4;
inline constexpr uint32_t Backspace = 8;
inline constexpr uint32_t Tab = 9;
inline constexpr uint32_t Return = 13;
inline constexpr uint32_t Shift = 16;
inline constexpr uint32_t Control = 17;
inline constexpr uint32_t Alt = 18;
inline constexpr uint32_t Escape = 27;
inline constexpr uint32_t Space = 32;
inline constexpr uint32_t PageUp = 33;
inline constexpr uint32_t PageDown = 34;
inline constexpr uint32_t End = 35;
inline constexpr uint32_t Home = 36;
inline constexpr uint32_t Left = 37;
inline constexpr uint32_t Up = 38;
inline constexpr uint32_t Right = 39;
inline constexpr uint32_t Down = 40;
inline constexpr uint32_t Insert = 45;
inline constexpr uint32_t Delete = 46;
inline constexpr uint32_t Digit0 = 48;  // '0'; digits run to '9'
inline constexpr uint32_t LetterA = 65; // 'A'; letters run to 'Z'
inline constexpr uint32_t Numpad0 = 96; // keypad digits run to 105
inline constexpr uint32_t Multiply = 106;
inline constexpr uint32_t Add = 107;
inline constexpr uint32_t Subtract = 109;
inline constexpr uint32_t Decimal = 110;
inline constexpr uint32_t Divide = 111;
inline constexpr uint32_t F1 = 112;  // function keys run to F24 = 135
inline constexpr uint32_t OemPlus = 187;
inline constexpr uint32_t OemComma = 188;
inline constexpr uint32_t OemMinus = 189;
inline constexpr uint32_t OemPeriod = 190;
}  // namespace vk

// A key as the host sees it: virtual-key number and KVAUX_HOTKEY_* flags.
struct VirtualKey {
  uint32_t code = 0;
  uint32_t flags = 0;
  bool operator==(const VirtualKey&) const = default;
};

uint32_t hotkeyFlagsFromQt(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers qtModifiersFromHotkeyFlags(uint32_t flags);

// Code 0 for keys without a virtual-key number here. Shifted punctuation of
// the US layout ("!", "_", "+"...) gives the number of the key that carries
// it, as the platform reports the key and not the character.
VirtualKey virtualKeyFromQt(QKeyCombination key);
// Qt::Key_unknown for numbers without a key (0, the middle button).
QKeyCombination qtKeyFromVirtualKey(VirtualKey key);

}  // namespace kvaux
