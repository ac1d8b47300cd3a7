/*
 * Tests parsing key texts into a modifier mask and key code, naming captured key codes, and
 * building modifier prefixes. The parsing cases show the flag bits: Shift is 1, Alt is 2 and Ctrl
 * is 4, so "Ctrl+Alt+Shift+A" gives 7. The last test joins a prefix and a key name and parses them
 * back, tying the two directions together.
 */
#include "hotkeys/key_text.h"

#include <gtest/gtest.h>

namespace kvaux {
namespace {

// Each case gives the text, the expected modifier mask and the expected key code; a text with no
// recognised key name yields code 0 while its recognised modifiers still count.
TEST(KeyText, ParsesModifiersAndKeyName) {
  const struct {
    const char* text;
    uint32_t flags, code;
  } cases[] = {
      {"Ctrl+Alt+Shift+A", 7, 65},
      {"Shift+Mouse Wheel Away", 1, 34},
      {"Mouse Wheel Forward", 0, 33},
      {"Ctrl+Middle Button", 4, 4},
      {"Alt+F5", 2, 0},  // hand-edited: no such key name
      {"Spacebar", 0, 32},
      {"Left", 0, 37}, {"Up", 0, 38}, {"Right", 0, 39}, {"Down", 0, 40},
      {"Ctrl+Plus", 4, 107},
      {"Alt+Minus", 2, 109},
      {"Ctrl+5", 4, 53},
      {"Shift+Ctrl+Z", 5, 90},  // prefixes count in any order
      {"ctrl+A", 0, 65},        // names are matched exactly
      {"Ctrl+", 4, 0},          // modifiers only
      {"Ctrl", 4, 0},
      {"+", 0, 0},
      {"", 0, 0},
      {"\xff", 0, 255},  // a single byte is never a negative code
      {"spacebar", 0, 0},
  };
  for (const auto& c : cases) {
    // The trace labels any failure with the text of the failing case.
    SCOPED_TRACE(c.text);
    const VirtualKey key = parseKeyText(c.text);
    EXPECT_EQ(key.flags, c.flags);
    EXPECT_EQ(key.code, c.code);
  }
}

TEST(KeyText, NamesCapturedKeysAsKeyTextsSpellThem) {
  const struct {
    uint32_t code;
    const char* name;
  } cases[] = {
      {vk::LetterA + 25, "Z"}, {vk::Digit0 + 7, "7"}, {vk::Numpad0 + 5, "5"}, {vk::Space, "Spacebar"},
      {vk::Left, "Left"},      {vk::Down, "Down"},    {vk::Add, "Plus"},      {vk::OemPlus, "Plus"},
      {vk::Subtract, "Minus"}, {vk::OemMinus, "Minus"},
      {vk::F1 + 4, ""}, {vk::Tab, ""}, {vk::Return, ""}, {vk::Escape, ""}, {vk::Delete, ""},
      {vk::PageUp, ""}, {vk::MiddleButton, ""},  // mouse names come from mouse events only
  };
  // Keys with no key-text spelling map to an empty string; both the keypad and the main-row plus
  // and minus share one name.
  for (const auto& c : cases) EXPECT_EQ(keyNameForVirtualKey(c.code), c.name) << c.code;
  EXPECT_EQ(modifierPrefix(7), "Ctrl+Alt+Shift+");
  EXPECT_EQ(modifierPrefix(5), "Ctrl+Shift+");
  EXPECT_EQ(modifierPrefix(0), "");
}

TEST(KeyText, NamedKeysReadBackAsTheirCodes) {
  for (uint32_t code : {vk::Space, vk::Left, vk::Up, vk::Right, vk::Down, vk::Add, vk::Subtract, vk::LetterA,
                        vk::Digit0 + 9}) {
    // Prefix 6 is "Ctrl+Alt+". Only vk::Add and vk::Subtract are tried for "Plus" and "Minus",
    // because parsing those names gives 107 and 109, not the main-row codes.
    const std::string text = modifierPrefix(6) + keyNameForVirtualKey(code);
    EXPECT_EQ(parseKeyText(text), (VirtualKey{code, 6})) << text;
  }
}

}  // namespace
}  // namespace kvaux
