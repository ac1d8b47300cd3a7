/*
 * Maps Qt key combinations to the platform's virtual-key numbers and back. Letters, digits and
 * function keys are converted by offset arithmetic over their ranges. Other keys go through three
 * tables in a fixed order: plain keys, keypad keys (consulted only when Qt sets the keypad
 * modifier), and then main-keyboard keys, which include shifted punctuation. Ctrl, Alt and Shift
 * become hotkey flags one by one. The keypad modifier becomes no flag; it only picks the table and
 * is restored from the code on the way back.
 */
#include "hotkeys/virtual_keys.h"

#include <kvaux/records.h>

#include <array>
#include <utility>

namespace kvaux {
namespace {

struct KeyPair {
  Qt::Key qt;
  uint32_t code;
};

// Keys whose number does not depend on the keypad modifier.
constexpr std::array<KeyPair, 18> kPlainKeys = {{
    {Qt::Key_Backspace, vk::Backspace},
    {Qt::Key_Tab, vk::Tab},
    {Qt::Key_Return, vk::Return},
    {Qt::Key_Shift, vk::Shift},
    {Qt::Key_Control, vk::Control},
    {Qt::Key_Alt, vk::Alt},
    {Qt::Key_Escape, vk::Escape},
    {Qt::Key_Space, vk::Space},
    {Qt::Key_PageUp, vk::PageUp},
    {Qt::Key_PageDown, vk::PageDown},
    {Qt::Key_End, vk::End},
    {Qt::Key_Home, vk::Home},
    {Qt::Key_Left, vk::Left},
    {Qt::Key_Up, vk::Up},
    {Qt::Key_Right, vk::Right},
    {Qt::Key_Down, vk::Down},
    {Qt::Key_Insert, vk::Insert},
    {Qt::Key_Delete, vk::Delete},
}};

// Main-keyboard keys; the first pair of each number is the one mapped back.
constexpr std::array<KeyPair, 20> kMainKeys = {{
    {Qt::Key_Enter, vk::Return},
    {Qt::Key_Backtab, vk::Tab},
    {Qt::Key_Equal, vk::OemPlus},
    {Qt::Key_Plus, vk::OemPlus},
    {Qt::Key_Minus, vk::OemMinus},
    {Qt::Key_Underscore, vk::OemMinus},
    {Qt::Key_Comma, vk::OemComma},
    {Qt::Key_Less, vk::OemComma},
    {Qt::Key_Period, vk::OemPeriod},
    {Qt::Key_Greater, vk::OemPeriod},
    {Qt::Key_ParenRight, vk::Digit0},
    {Qt::Key_Exclam, vk::Digit0 + 1},
    {Qt::Key_At, vk::Digit0 + 2},
    {Qt::Key_NumberSign, vk::Digit0 + 3},
    {Qt::Key_Dollar, vk::Digit0 + 4},
    {Qt::Key_Percent, vk::Digit0 + 5},
    {Qt::Key_AsciiCircum, vk::Digit0 + 6},
    {Qt::Key_Ampersand, vk::Digit0 + 7},
    {Qt::Key_Asterisk, vk::Digit0 + 8},
    {Qt::Key_ParenLeft, vk::Digit0 + 9},
}};

// Keypad keys (Qt reports them with the keypad modifier).
constexpr std::array<KeyPair, 5> kKeypadKeys = {{
    {Qt::Key_Asterisk, vk::Multiply},
    {Qt::Key_Plus, vk::Add},
    {Qt::Key_Minus, vk::Subtract},
    {Qt::Key_Period, vk::Decimal},
    {Qt::Key_Slash, vk::Divide},
}};

// This is a linear search where the first match wins. It returns 0 for "not found", and no table
// entry has code 0.
template <std::size_t N>
uint32_t codeOf(const std::array<KeyPair, N>& table, Qt::Key key) {
  for (const KeyPair& p : table)
    if (p.qt == key) return p.code;
  return 0;
}

// The first pair with the code wins, so OemPlus maps back to Key_Equal and OemMinus to Key_Minus,
// never to the shifted keys.
template <std::size_t N>
Qt::Key keyOf(const std::array<KeyPair, N>& table, uint32_t code) {
  for (const KeyPair& p : table)
    if (p.code == code) return p.qt;
  return Qt::Key_unknown;
}

uint32_t codeFromQt(Qt::Key key, bool keypad) {
  // Key_A to Key_Z and Key_0 to Key_9 carry their ASCII values, so only an offset is added.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return vk::LetterA + (key - Qt::Key_A);
  // With the keypad modifier, Key_7 gives 96 + 7 = 103; without it, Key_7 gives 55.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? vk::Numpad0 : vk::Digit0) + (key - Qt::Key_0);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::F1 + (key - Qt::Key_F1);
  // Plain keys come first and share no Qt key with the keypad table.
  if (uint32_t code = codeOf(kPlainKeys, key)) return code;
  // Without the keypad modifier, Key_Asterisk falls through to kMainKeys and gives Digit0 + 8 =
  // 56. With the modifier it gives Multiply (106).
  if (keypad)
    if (uint32_t code = codeOf(kKeypadKeys, key)) return code;
  // A key in no table gives 0.
  return codeOf(kMainKeys, key);
}

std::pair<Qt::Key, bool> qtFromCode(uint32_t code) {
  if (code >= vk::LetterA && code < vk::LetterA + 26) return {Qt::Key(Qt::Key_A + (code - vk::LetterA)), false};
  if (code >= vk::Digit0 && code < vk::Digit0 + 10) return {Qt::Key(Qt::Key_0 + (code - vk::Digit0)), false};
  // Numpad codes go back to digit keys with the keypad flag, so 103 gives Key_7 with keypad set.
  if (code >= vk::Numpad0 && code < vk::Numpad0 + 10) return {Qt::Key(Qt::Key_0 + (code - vk::Numpad0)), true};
  if (code >= vk::F1 && code < vk::F1 + 24) return {Qt::Key(Qt::Key_F1 + (code - vk::F1)), false};
  // The digit pairs of kMainKeys are never reached in this direction, because the digit range is
  // handled above.
  if (Qt::Key key = keyOf(kPlainKeys, code); key != Qt::Key_unknown) return {key, false};
  // Add (107) comes back as Key_Plus with keypad set. OemPlus has no keypad pair and goes on to
  // the main table.
  if (Qt::Key key = keyOf(kKeypadKeys, code); key != Qt::Key_unknown) return {key, true};
  // A code in no table gives Qt::Key_unknown.
  return {keyOf(kMainKeys, code), false};
}

}  // namespace

// Meta and keypad modifiers set no flag.
uint32_t hotkeyFlagsFromQt(Qt::KeyboardModifiers modifiers) {
  uint32_t flags = 0;
  if (modifiers & Qt::ShiftModifier) flags |= KVAUX_HOTKEY_SHIFT;
  if (modifiers & Qt::AltModifier) flags |= KVAUX_HOTKEY_ALT;
  if (modifiers & Qt::ControlModifier) flags |= KVAUX_HOTKEY_CTRL;
  return flags;
}

Qt::KeyboardModifiers qtModifiersFromHotkeyFlags(uint32_t flags) {
  Qt::KeyboardModifiers modifiers;
  if (flags & KVAUX_HOTKEY_SHIFT) modifiers |= Qt::ShiftModifier;
  if (flags & KVAUX_HOTKEY_ALT) modifiers |= Qt::AltModifier;
  if (flags & KVAUX_HOTKEY_CTRL) modifiers |= Qt::ControlModifier;
  return modifiers;
}

VirtualKey virtualKeyFromQt(QKeyCombination key) {
  const Qt::KeyboardModifiers modifiers = key.keyboardModifiers();
  // The keypad modifier only chooses between numpad and main-keyboard numbers.
  return {codeFromQt(key.key(), modifiers.testFlag(Qt::KeypadModifier)), hotkeyFlagsFromQt(modifiers)};
}

QKeyCombination qtKeyFromVirtualKey(VirtualKey key) {
  auto [qtKey, keypad] = qtFromCode(key.code);
  Qt::KeyboardModifiers modifiers = qtModifiersFromHotkeyFlags(key.flags);
  // The keypad modifier is restored so that keypad keys round-trip, for example 107 back to keypad
  // Key_Plus.
  if (keypad) modifiers |= Qt::KeypadModifier;
  return QKeyCombination(modifiers, qtKey);
}

}  // namespace kvaux
