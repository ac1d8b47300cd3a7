/*
 * Checks the conversions between a mask's bit words and the flags held in a MaskState, in both
 * directions. The option word yields a centreline flag and the arc and circle limit modes. The
 * element, colour and line-font words map single bits to single fields. Where several bits
 * compete, the table fixes which one wins and which canonical word is written back.
 */
#include "mask/mask_flags.h"

#include <gtest/gtest.h>

namespace kvaux::mask {
namespace {

// Bit 1 sets the centreline flag. Arc modes come from bits 2, 8 and 16 (2, -1, 1), tested in that
// order. Circle modes come from bits 4, 32 and 64 (2, -1, 1). For example, 1+16+4 reads as
// centreline 1, arc 1 and circle 2, and writes back 21.
TEST(MaskFlags, OptionFlagsGiveCentrelineAndLimitModes) {
  const struct {
    uint32_t word;
    int32_t centreline, arcMode, circleMode;
    uint32_t written;  // canonical word written back
  } cases[] = {
      {0, 0, 0, 0, 0},
      {1 + 16 + 4, 1, 1, 2, 21},
      {2, 0, 2, 0, 2},
      {8, 0, -1, 0, 8},
      {32 + 1, 1, 0, -1, 33},
      {64, 0, 0, 1, 64},
      {2 + 8 + 16, 0, 2, 0, 2},      // tested in the order 2, 8, 16
      {8 + 16, 0, -1, 0, 8},
      {4 + 32 + 64, 0, 0, 2, 4},     // tested in the order 4, 32, 64
      {32 + 64, 0, 0, -1, 32},
      {0xFFFFFF80u, 0, 0, 0, 0},     // other bits mean nothing
  };
  for (const auto& c : cases) {
    MaskState s;
    setOptionFlags(s, c.word);
    EXPECT_EQ(s.centreline, c.centreline) << c.word;
    EXPECT_EQ(s.arcLimitMode, c.arcMode) << c.word;
    EXPECT_EQ(s.circleLimitMode, c.circleMode) << c.word;
    EXPECT_EQ(optionFlags(s), c.written) << c.word;
  }
  // Limit modes outside the table write no bits, so with no centreline the word is 0.
  MaskState odd;
  odd.arcLimitMode = 5;
  odd.circleLimitMode = -2;
  odd.centreline = 0;
  EXPECT_EQ(optionFlags(odd), 0u);
}

TEST(MaskFlags, ElementBitsMapToTheirFields) {
  const struct {
    uint32_t bit;
    int32_t MaskState::*field;
  } cases[] = {
      {1, &MaskState::point},      {2, &MaskState::line},      {4, &MaskState::polyline},
      {8, &MaskState::arc},        {16, &MaskState::spline},   {32, &MaskState::lineMesh},
      {64, &MaskState::surface},   {128, &MaskState::text},    {256, &MaskState::dimension},
      {512, &MaskState::vector},   {1024, &MaskState::toolPath}, {8192, &MaskState::circle},
  };
  for (const auto& c : cases) {
    MaskState s;
    setElementFlags(s, c.bit);
    EXPECT_EQ(s.*c.field, 1) << c.bit;
    EXPECT_EQ(elementFlags(s), c.bit);
    s.*c.field = 7;  // any non-zero field counts as set
    EXPECT_EQ(elementFlags(s), c.bit);
  }
  MaskState s;
  // Bits 2048 and 4096 belong to no field, so they set nothing and write nothing.
  setElementFlags(s, 2048 | 4096);  // bits of no element type
  EXPECT_EQ(elementFlags(s), 0u);
}

TEST(MaskFlags, ColourAndLineFontBitsMapToTheirFlags) {
  MaskState s;
  setColourFlags(s, (uint64_t{1} << 63) | 5);
  EXPECT_EQ(s.colours[0], 1);
  EXPECT_EQ(s.colours[1], 0);
  EXPECT_EQ(s.colours[2], 1);
  EXPECT_EQ(s.colours[63], 1);
  EXPECT_EQ(colourFlags(s), (uint64_t{1} << 63) | 5);

  // Only seven line-font flags exist. Bit 64 sets the last of them and bit 0x80 is dropped, so the
  // word written back is 65.
  setLineFontFlags(s, 64 | 1 | 0x80);
  EXPECT_EQ(s.lineFonts, (std::array<int32_t, 7>{1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(lineFontFlags(s), 65u);
}

}  // namespace
}  // namespace kvaux::mask
