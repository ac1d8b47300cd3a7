// ColorKit's palette functions as the library and the host call them.
#include <colorkit/colorkit.h>
#include <colorkit/palette.h>
#include <gtest/gtest.h>

namespace {

// The ASSERT ends only this helper, not the calling test.
void setColor(uint16_t index, uint16_t r, uint16_t g, uint16_t b) { ASSERT_EQ(VezezUze_SetColorIndex(&index, &r, &g, &b), 1); }

TEST(ColorKit, SixteenColourPaletteFollowsTheMap) {
  // Each index gets (i, 2i, 3i), so the test can predict the colour behind any mapped index.
  for (uint16_t i = 0; i < COLORKIT_PICK_COLORS; ++i) setColor(i, i, 2 * i, 3 * i);
  // -1 and 64 are out of range; 63 is the last valid entry.
  const int map[16] = {0, 63, 5, 7, -1, 64, 9, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  for (int i = 0; i < 16; ++i) ASSERT_EQ(VezezUze_SetColorMap16Index(i, map[i]), 1);
  VezezUze_Create16Pallette();
  for (int i = 0; i < 16; ++i) {
    const bool valid = map[i] >= 0 && map[i] < 64;
    // Invalid map entries give 0 in the sixteen-colour palette.
    EXPECT_EQ(colorkit::color16(i), valid ? colorkit::pack(map[i], 2 * map[i], 3 * map[i]) : 0u) << i;
  }
}

TEST(ColorKit, OutOfRangeCallsAreRefusedWithoutTouchingAnything) {
  // 2047 is accepted and 2048 refused below, so 2047 is the last palette index.
  setColor(2047, 300, 1, 2);  // components above 255 saturate
  EXPECT_EQ(colorkit::paletteColor(2047), colorkit::pack(255, 1, 2));

  uint16_t index = 2048, r = 7, g = 7, b = 7;
  EXPECT_EQ(VezezUze_SetColorIndex(&index, &r, &g, &b), 0);
  EXPECT_EQ(VezezUze_GetColor(&index, &r, &g, &b), 0);
  // A refused read leaves the output untouched.
  EXPECT_EQ(r, 7);
  EXPECT_EQ(VezezUze_GetColor(nullptr, &r, &g, &b), 0);
  EXPECT_EQ(VezezUze_SetColorMap16Index(16, 1), 0);
  EXPECT_EQ(VezezUze_SetColorMap64Index(-1, 1), 0);
  EXPECT_EQ(VezezUze_GetColorMap64Index(64), 0);
  EXPECT_EQ(VezezUze_PickColor(nullptr, 0, 0, 1, 1, 3), 0);
}

}  // namespace
