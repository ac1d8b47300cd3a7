/*
 * Checks loadMask and storeMask, which move data between a raw MaskRecord and a MaskState. Loading
 * splits the bit words into flags, turns layer bits into text, turns arc sizes into radii and
 * reads the name no further than its field. Storing reverses each step and must give back the same
 * bytes, including every byte it has no field for.
 */
#include "mask/mask_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace kvaux::mask {
namespace {

// Records are 32 KB: kept on the heap.
std::unique_ptr<MaskRecord> filledRecord() {
  // Every byte starts as 0xA5, so the byte comparison of the round trip catches any byte that
  // storeMask writes outside its fields.
  auto r = std::make_unique<MaskRecord>();
  std::memset(r.get(), 0xA5, sizeof(MaskRecord));  // bytes after the name are the host's
  r->kind = 0;
  // Centreline, arc mode 1 and circle mode 2, following the option-word table of the flags test.
  r->optionFlags = 1 | 16 | 4;
  r->availableTypes = 0x27FF;
  r->elementFlags = 1 | 8 | 128 | 8192;
  r->colorFlags = 0x8000'0000'0000'0F01ull;
  r->lineFontFlags = 0x45;
  r->circleMin = 2;
  r->circleMax = -1;
  r->arcMin = 10;
  r->arcMax = 20;
  r->layers = LayerSet{};
  // Layers 1 and 3, which together with layer 1039 load as the text "1,3,1039".
  r->layers.words[0] = 0b1010;
  r->layers.words[16] = 0x8000;  // layer 1039
  r->extraFlag = 1;
  std::strcpy(r->name, "Pocket holes");
  return r;
}

TEST(MaskRecord, DefaultsOfAFreshState) {
  const MaskState s;
  EXPECT_EQ(s.name, "");
  for (int32_t MaskState::*f : {&MaskState::point, &MaskState::line, &MaskState::polyline, &MaskState::arc,
                                &MaskState::spline, &MaskState::lineMesh, &MaskState::surface, &MaskState::text,
                                &MaskState::dimension, &MaskState::vector, &MaskState::toolPath,
                                &MaskState::centreline, &MaskState::circle, &MaskState::arcAsRadius})
    EXPECT_EQ(s.*f, 1);
  EXPECT_EQ(s.circleAsRadius, 0);
  for (double size : {s.circleMin, s.circleMax, s.arcMin, s.arcMax}) EXPECT_EQ(size, -1);
  EXPECT_EQ(s.layers, "");
  EXPECT_EQ(s.lineFonts, (std::array<int32_t, 7>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(s.arcLimitMode, 0);
  EXPECT_EQ(s.circleLimitMode, 0);
}

TEST(MaskRecord, LoadsEveryField) {
  const auto r = filledRecord();
  // Colour word 0x0F01 gives colours 0 and 8 to 11 plus 63, so colour 12 is unset. Line-font word
  // 0x45 gives fonts 0, 2 and 6.
  const LoadedMask m = loadMask(*r);
  const MaskState& s = m.state;
  EXPECT_FALSE(m.hole);
  EXPECT_EQ(m.availableTypes, 0x27FFu);
  EXPECT_EQ(m.extraFlag, 1);
  EXPECT_EQ(s.name, "Pocket holes");
  EXPECT_EQ(s.point, 1);
  EXPECT_EQ(s.line, 0);
  EXPECT_EQ(s.arc, 1);
  EXPECT_EQ(s.text, 1);
  EXPECT_EQ(s.circle, 1);
  EXPECT_EQ(s.colours[0], 1);
  EXPECT_EQ(s.colours[8], 1);
  EXPECT_EQ(s.colours[12], 0);
  EXPECT_EQ(s.colours[63], 1);
  EXPECT_EQ(s.lineFonts, (std::array<int32_t, 7>{1, 0, 1, 0, 0, 0, 1}));
  EXPECT_EQ(s.centreline, 1);
  EXPECT_EQ(s.arcLimitMode, 1);
  EXPECT_EQ(s.circleLimitMode, 2);
  EXPECT_EQ(s.layers, "1,3,1039");
  EXPECT_EQ(s.arcMin, 5);  // arcs open as radii
  EXPECT_EQ(s.arcMax, 10);
  EXPECT_EQ(s.circleMin, 2);  // circles as diameters
  EXPECT_EQ(s.circleMax, -1);

  // A kind of 1 loads as a hole mask.
  r->kind = 1;
  EXPECT_TRUE(loadMask(*r).hole);
}

TEST(MaskRecord, StoringALoadedRecordGivesTheSameBytes) {
  const auto original = filledRecord();
  auto r = filledRecord();
  const LoadedMask m = loadMask(*r);
  // Storing the loaded state with its own extra flag must reproduce every byte, including the 0xA5
  // fill.
  storeMask(m.state, m.extraFlag, *r);
  EXPECT_EQ(std::memcmp(r.get(), original.get(), sizeof(MaskRecord)), 0);
}

// Arcs are made unselectable here, yet their sizes are still stored. The arc maximum loaded as
// radius 10 goes back as 20, and circleMin 1.5 given as a radius goes in as diameter 3. The arc
// bit 8 drops out of elementFlags.
TEST(MaskRecord, StoresSizesAsDiametersWhateverIsSelectable) {
  auto r = filledRecord();
  LoadedMask m = loadMask(*r);
  m.state.arc = 0;
  m.state.circleAsRadius = 1;
  m.state.circleMin = 1.5;
  m.state.arcMin = -1;  // no limit stays -1 in both forms
  storeMask(m.state, 0, *r);
  EXPECT_EQ(r->arcMin, -1);
  EXPECT_EQ(r->arcMax, 20);
  EXPECT_EQ(r->circleMin, 3);
  EXPECT_EQ(r->circleMax, -1);
  EXPECT_EQ(r->elementFlags, 1u | 128u | 8192u);
  EXPECT_EQ(r->extraFlag, 0);

  // Any non-zero extra flag is stored as 1.
  storeMask(m.state, 0x40, *r);
  EXPECT_EQ(r->extraFlag, 1);  // written as 0 or 1
}

TEST(MaskRecord, StoresNameAndLayerText) {
  auto r = filledRecord();
  MaskState s = loadMask(*r).state;
  s.name.clear();
  // Storing replaces the whole layer set. 5-7 gives bits 5 to 7 of word 0. 2000 is beyond the
  // layers and is dropped. 0x400-0x40F is layers 1024 to 1039, all 16 bits of word 16. The old
  // layers 1 and 3 are gone.
  s.layers = "5-7, 2000, 0x400-0x40F";
  storeMask(s, 1, *r);
  EXPECT_STREQ(r->name, "");
  EXPECT_EQ(r->name[1], 'o');  // nothing after the terminator is touched
  EXPECT_EQ(r->layers.words[0], 0b1110'0000u);
  EXPECT_EQ(r->layers.words[16], 0xFFFFu);

  s.name.assign(40000, 'N');  // longer than the field: cut and terminated
  storeMask(s, 1, *r);
  // The field keeps one byte for the terminator.
  EXPECT_EQ(std::strlen(r->name), sizeof r->name - 1);
}

TEST(MaskRecord, ReadsAnUnterminatedNameNoFurtherThanItsField) {
  auto r = filledRecord();
  // With no terminator in the field, the loaded name takes exactly the field's size in bytes.
  std::memset(r->name, 'Z', sizeof r->name);
  EXPECT_EQ(loadMask(*r).state.name.size(), sizeof r->name);
}

}  // namespace
}  // namespace kvaux::mask
