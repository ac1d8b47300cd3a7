/*
 * Tests mapping Qt key combinations to platform virtual-key codes with Shift, Alt and Ctrl flags,
 * and mapping back. Keypad and main-row keys are told apart by Qt's keypad modifier. A Qt
 * combination that has no mapping yields code 0, and a code that has no Qt key yields
 * Qt::Key_unknown.
 */
#include "hotkeys/virtual_keys.h"

#include <gtest/gtest.h>

namespace kvaux {
namespace {

// Shift+Exclam maps to the digit-1 code, so the shifted symbol maps to its unshifted key. Keypad
// Left and keypad Enter give the same codes as their main keys, while the Meta modifier and an
// unmapped key give {0, 0}.
TEST(VirtualKeys, QtKeysGiveThePlatformNumbers) {
  const struct {
    QKeyCombination qt;
    VirtualKey expected;
  } cases[] = {
      {QKeyCombination(Qt::ControlModifier, Qt::Key_A), {65, 4}},
      {QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, Qt::Key_Z), {90, 7}},
      {QKeyCombination(Qt::Key_7), {55, 0}},
      {QKeyCombination(Qt::KeypadModifier, Qt::Key_5), {101, 0}},
      {QKeyCombination(Qt::KeypadModifier, Qt::Key_Plus), {107, 0}},
      {QKeyCombination(Qt::Key_Plus), {187, 0}},
      {QKeyCombination(Qt::Key_Equal), {187, 0}},
      {QKeyCombination(Qt::KeypadModifier, Qt::Key_Minus), {109, 0}},
      {QKeyCombination(Qt::Key_Minus), {189, 0}},
      {QKeyCombination(Qt::ShiftModifier, Qt::Key_Exclam), {49, 1}},  // Shift+1 on a US keyboard
      {QKeyCombination(Qt::KeypadModifier, Qt::Key_Left), {37, 0}},
      {QKeyCombination(Qt::Key_Space), {32, 0}},
      {QKeyCombination(Qt::Key_PageDown), {34, 0}},
      {QKeyCombination(Qt::Key_F5), {116, 0}},
      {QKeyCombination(Qt::Key_Control), {17, 0}},
      {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter), {13, 0}},
      {QKeyCombination(Qt::Key_Backspace), {8, 0}},
      {QKeyCombination(Qt::MetaModifier, Qt::Key_Eacute), {0, 0}},
  };
  // Failures print the combined Qt value of the failing case.
  for (const auto& c : cases) EXPECT_EQ(virtualKeyFromQt(c.qt), c.expected) << c.qt.toCombined();
}

// Every code below 256 is tried with each of the eight Shift, Alt and Ctrl masks.
TEST(VirtualKeys, EveryMappedNumberComesBackFromItsQtKey) {
  int mapped = 0;
  for (uint32_t code = 0; code < 256; ++code) {
    for (uint32_t flags = 0; flags < 8; ++flags) {
      const QKeyCombination qt = qtKeyFromVirtualKey({code, flags});
      // Unmapped codes are skipped, so only the codes that have a Qt key must round-trip.
      if (qt.key() == Qt::Key_unknown) continue;
      ++mapped;
      EXPECT_EQ(virtualKeyFromQt(qt), (VirtualKey{code, flags})) << code << " " << flags;
    }
  }
  // Letters 26, digits 10, keypad digits 10, F1-F24, 18 editing and
  // navigation keys, 5 keypad operators, 4 punctuation keys; all flags.
  EXPECT_EQ(mapped, (26 + 10 + 10 + 24 + 18 + 5 + 4) * 8);
  // Mouse button codes have no Qt key.
  EXPECT_EQ(qtKeyFromVirtualKey({vk::MiddleButton, 0}).key(), Qt::Key_unknown);
}

}  // namespace
}  // namespace kvaux
