// The host's view of the colour store: what its palette buffer and ColorKit
// hold after the start-up call, and the other colour exports.
#include <colorkit/colorkit.h>
#include <colorkit/palette.h>
#include <gtest/gtest.h>
#include <kvaux/kvaux.h>

#include "color_file_sample.h"
#include "colors/color_store.h"
#include "temp_folder.h"

namespace kvaux {
namespace {

class ColorsExports : public ::testing::Test {
 protected:
  // Resets the process-wide colour store so each test starts with no schemes loaded;
  // NullArgumentsAreRefused depends on the count being 0.
  void SetUp() override { colorStore() = ColorStore{}; }

  test::TempFolder folder;
  SchemePalette host{};
};

// Packs the sample file's red, green and blue for one scheme seed and index, giving the value
// expected both in the host buffer and in ColorKit.
uint32_t sampleColor(int seed, int i) {
  return packColor(test::sampleRed(seed, i), test::sampleGreen(seed, i), test::sampleBlue(seed, i));
}

// The file name is matched whatever its case; the current scheme (a user
// scheme here) fills the buffer, ColorKit gets its colours and both maps,
// and the 16-colour palette is derived from them.
TEST_F(ColorsExports, InitFillsThePaletteBufferAndColorKit) {
  test::writeFile(folder.file("Colors.ini"),
                  test::sampleColorFile({{"DefaultScheme", "", 1}, {"CustomScheme1", "Mine", 6}},
                                        {.current = "CustomScheme1", .useCurColorForToolpath = 1}));
  // A non-zero marker in slot 100, so the zero check after init shows that init wrote this slot
  // rather than leaving the host's value.
  host.colors[100] = 0xABCDEF;
  ASSERT_EQ(KVAux_ColorsInitFromPath(folder.path().c_str(), &host), 1);

  // Seed 6 is the one given to CustomScheme1, the current scheme, so its colours must appear
  // rather than DefaultScheme's seed 1.
  for (int i = 0; i < KVAUX_PALETTE_FILE_COLORS; ++i) {
    ASSERT_EQ(host.colors[i], sampleColor(6, i)) << i;
    ASSERT_EQ(colorkit::paletteColor(i), sampleColor(6, i)) << i;
    ASSERT_EQ(VezezUze_GetColorMap64Index(i), test::sampleMap64(i)) << i;
  }
  EXPECT_EQ(host.colors[100], 0u);
  EXPECT_EQ(host.MaxColors, 64);
  // The slot each key of the file fills, in the file's order.
  const SchemeEntityColor slots[] = {
      SchemeEntity_GradientTop, SchemeEntity_GradientBottom, SchemeEntity_Blip, SchemeEntity_SurfaceArrow,
      SchemeEntity_RubberBandBox, SchemeEntity_ViewAxisText, SchemeEntity_CrossHairCursor,
      SchemeEntity_LeadMoveWarn, SchemeEntity_LeadMoveError, SchemeEntity_SlicePreviewPart,
      SchemeEntity_SlicePreviewSlice, SchemeEntity_DrawColor, SchemeEntity_ToolColor, SchemeEntity_RapidMove,
      SchemeEntity_FeedMove, SchemeEntity_VerificationShank, SchemeEntity_VerificationCrash,
      SchemeEntity_VerificationStock, SchemeEntity_VerificationFixture, SchemeEntity_VerificationHolder,
      SchemeEntity_VerificationTool, SchemeEntity_SurfaceHighlight, SchemeEntity_ChainHighlight,
      SchemeEntity_SketchGrid, SchemeEntity_AlternateSurfaceHighlight, SchemeEntity_AlternateChainHighlight,
      SchemeEntity_MaterialHighlight, SchemeEntity_AlternateMaterialHighlight, SchemeEntity_BoundaryCheckSurface,
      SchemeEntity_BoundaryCheckSurface2, SchemeEntity_BoundaryCheckSurface3, SchemeEntity_BoundaryCheckSurface4,
      SchemeEntity_AltBoundaryCheckSurface, SchemeEntity_EdmStartPoint, SchemeEntity_EdmThreadPoint};
  // Keeps the slot table the same length as the sample file's key list, so adding a key without
  // its slot fails to compile.
  static_assert(std::size(slots) == std::size(test::kEntityKeysInFileOrder));
  for (std::size_t k = 0; k < std::size(slots); ++k)
    EXPECT_EQ(host.entityColors[slots[k]], test::sampleEntity(6, int(k))) << test::kEntityKeysInFileOrder[k];
  // Each of the 16 entries indexes the 64-colour palette: color16(i) must be the scheme colour at
  // position sampleMap16(i).
  for (int i = 0; i < 16; ++i) {
    ASSERT_EQ(VezezUze_GetColorMap16Index(i), test::sampleMap16(i)) << i;
    ASSERT_EQ(colorkit::color16(i), sampleColor(6, test::sampleMap16(i))) << i;
  }
  EXPECT_EQ(KVAux_GetUseCurClrForToolpath(), 1);
  EXPECT_EQ(colorStore().schemeCount(), 6u);
  EXPECT_EQ(KVAux_ColorsFinal(), 1);
}

TEST_F(ColorsExports, NullArgumentsAreRefused) {
  EXPECT_EQ(KVAux_ColorsInitFromPath(nullptr, &host), 0);
  EXPECT_EQ(KVAux_ColorsInitFromPath(folder.path().c_str(), nullptr), 0);
  EXPECT_EQ(KVAux_ColorsInit(nullptr), 0);
  EXPECT_EQ(colorStore().schemeCount(), 0u);
}

TEST_F(ColorsExports, VerificationStockAndFromFileSchemeAct) {
  test::writeFile(folder.file("COLORS.INI"), test::sampleColorFile(test::builtInSamples()));
  ASSERT_EQ(KVAux_ColorsInitFromPath(folder.path().c_str(), &host), 1);

  // The changed verification stock colour goes into the working scheme's entity slot, where it is
  // read back as 33.
  EXPECT_EQ(KVAux_ChangeVeriStockColorFromScheme(33), 1);
  EXPECT_EQ(colorStore().workingScheme().palette.entityColors[SchemeEntity_VerificationStock], 33);

  // Turning the from-file scheme on adds one scheme and makes it current (5 to 6); turning it off
  // removes it and falls back to the Default Scheme.
  KVAux_vSetFromFileScheme(1);
  EXPECT_EQ(colorStore().schemeCount(), 6u);
  EXPECT_EQ(colorStore().currentName(), "From File Scheme");
  KVAux_vSetFromFileScheme(0);
  EXPECT_EQ(colorStore().schemeCount(), 5u);
  EXPECT_EQ(colorStore().currentName(), "Default Scheme");
}

}  // namespace
}  // namespace kvaux
