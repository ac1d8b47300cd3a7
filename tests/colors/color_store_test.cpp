// The colour store over COLORS.INI: what a load makes of a file (defaults,
// bad values, user schemes, the current scheme) and what a save writes.
#include <colorkit/colorkit.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "color_file_sample.h"
#include "colors/color_store.h"
#include "temp_folder.h"

namespace kvaux {
namespace {

using test::readFile;
using test::TempFolder;
using test::writeFile;

// The next search starts after the inserted text, so a replacement that contains the pattern (as
// "\r\n" contains "\n") is not matched again.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Built-in schemes come first, so user schemes land at positions 5 on.
std::vector<test::SampleScheme> withUsers(std::vector<test::SampleScheme> users) {
  auto all = test::builtInSamples();
  all.insert(all.end(), users.begin(), users.end());
  return all;
}

class ColorStoreTest : public ::testing::Test {
 protected:
  // Loads `text` as COLORS.INI into a fresh store.
  void load(const std::string& text) {
    writeFile(path, text);
    // The load also writes the current scheme's palette into host, which the tests read.
    store.load(path, &host);
  }
  // Throws if there is no scheme at that position, which fails the test instead of reading past
  // the end.
  std::string scheme(std::size_t position) { return store.scheme(position).value().name; }

  TempFolder folder;
  std::string path = folder.file("COLORS.INI");
  ColorStore store;
  SchemePalette host{};
};

TEST_F(ColorStoreTest, SavingWhatWasLoadedWritesTheSameBytes) {
  const std::string file = test::sampleColorFile(
      withUsers({{"CustomScheme1", "Night shift", 6}, {"CustomScheme2", "Bright", 7}}),
      {.current = "CustomScheme2", .defaultKey = "GrayBackgroundScheme", .useCurColorForToolpath = 3});
  load(file);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(readFile(path), file);
}

// A file written elsewhere (line endings, comments, header of its own) comes
// back in the canonical form; everything after the header is the same.
TEST_F(ColorStoreTest, SavingAForeignFileKeepsEverythingButTheHeader) {
  const std::string canonical = test::sampleColorFile(withUsers({{"CustomScheme1", "Mine", 9}}));
  // Drops the canonical header, turns every line end into CRLF and prepends a hand-written
  // comment; the save must give back the canonical bytes.
  std::string foreign = replaceAll(canonical.substr(test::kSampleHeader.size()), "\n", "\r\n");
  load("; written by hand\r\n" + foreign);
  ASSERT_TRUE(store.save());
  EXPECT_EQ(readFile(path), canonical);
}

TEST_F(ColorStoreTest, MissingKeysTakeTheirDefaults) {
  // Only colour 1 is given; every other key in the file must come from its default.
  load("[DefaultScheme]\nColor1=1, 2, 3\n");
  EXPECT_EQ(store.schemeCount(), 5u);
  // Components pack with red in the lowest byte: (1, 2, 3) gives 0x030201.
  EXPECT_EQ(host.colors[1], 0x030201u);
  EXPECT_EQ(host.colors[0], 0u);
  EXPECT_EQ(host.MaxColors, 64);
  const std::pair<SchemeEntityColor, int> expected[] = {
      {SchemeEntity_SlicePreviewPart, 59},     {SchemeEntity_SlicePreviewSlice, 62},
      {SchemeEntity_RapidMove, 8},             {SchemeEntity_FeedMove, 58},
      {SchemeEntity_BoundaryCheckSurface2, 47}, {SchemeEntity_BoundaryCheckSurface3, 48},
      {SchemeEntity_BoundaryCheckSurface4, 49}, {SchemeEntity_AltBoundaryCheckSurface, 8},
      {SchemeEntity_EdmStartPoint, 8},         {SchemeEntity_EdmThreadPoint, 18},
      {SchemeEntity_BoundaryCheckSurface, 0},  {SchemeEntity_Blip, 0}};
  for (auto [slot, value] : expected) EXPECT_EQ(host.entityColors[slot], value) << slot;
  EXPECT_EQ(store.useCurColorForToolpath(), 0);
  EXPECT_FALSE(store.surfaceArrowSameAsElement());
}

TEST_F(ColorStoreTest, AMissingFileGivesFiveBlackSchemesAndTheFirstIsCurrent) {
  store.load(folder.file("nothing-here.ini"), &host);
  ASSERT_EQ(store.schemeCount(), 5u);
  EXPECT_EQ(scheme(4), "Black Background Scheme");
  EXPECT_EQ(store.currentName(), "Default Scheme");
  EXPECT_EQ(host.colors[7], 0u);
  EXPECT_EQ(host.entityColors[SchemeEntity_FeedMove], 58);
}

// Outside text: whatever a value holds, the load falls back to the default
// and the rest of the section is still read.
TEST_F(ColorStoreTest, MalformedValuesFallBackToTheDefault) {
  // The Color6 line after each case proves the rest of the section is still read after a bad
  // value.
  struct Case {
    const char* line;
    int slot;  // -1: colour 5; otherwise an entity slot
    uint32_t expected;
  } cases[] = {
      {"Color5=255, 128, 0", -1, 0x0080FFu},
      {"Color5=255,128,0", -1, 0x0080FFu},
      {"Color5=\"10, 20, 30\"", -1, 0x1E140Au},
      {"Color5=255, 128", -1, 0},
      {"Color5=256, 0, 0", -1, 0},
      {"Color5=-1, 0, 0", -1, 0},
      {"Color5=red", -1, 0},
      {"Color5=", -1, 0},
      {"RapidMove=fast", SchemeEntity_RapidMove, 8},
      {"RapidMove=", SchemeEntity_RapidMove, 8},
      {"RapidMove= 12 ", SchemeEntity_RapidMove, 12},
      {"RapidMove=99999999999999999999", SchemeEntity_RapidMove, 8},
      {"EdmThreadPoint=-3", SchemeEntity_EdmThreadPoint, uint32_t(-3)},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh store, so a value cannot carry over from the previous case.
    store = ColorStore{};
    load(std::string("[DefaultScheme]\n") + c.line + "\nColor6=1, 1, 1\n");
    // An entity slot is widened to uint32_t, so -3 compares as its unsigned form.
    const uint32_t got = c.slot < 0 ? host.colors[5] : uint32_t(host.entityColors[c.slot]);
    EXPECT_EQ(got, c.expected) << c.line;
    EXPECT_EQ(host.colors[6], 0x010101u) << c.line;
  }
}

TEST_F(ColorStoreTest, AHugeUserSchemeCountIsLimitedToTheFile) {
  load("[DefaultSettings]\nNumCustomScheme=2000000000\n[CustomScheme1]\nName=Only\n");
  // The count cannot be more than the built-ins plus what the file can supply.
  EXPECT_LE(store.schemeCount(), 5u + 2u);
  EXPECT_EQ(scheme(5), "Only");
}

TEST_F(ColorStoreTest, UserSchemesAreRenumberedAndTheCurrentKeyFollows) {
  load(test::sampleColorFile(withUsers({{"CustomScheme1", "First", 6}, {"CustomScheme2", "Second", 7}}),
                             {.current = "CustomScheme2"}));
  ASSERT_EQ(store.schemeCount(), 7u);
  EXPECT_EQ(store.currentName(), "Second");
  EXPECT_EQ(host.colors[10], packColor(test::sampleRed(7, 10), test::sampleGreen(7, 10), test::sampleBlue(7, 10)));

  // Removing "First" at position 5 moves "Second" into the CustomScheme1 key, and the current key
  // moves with it.
  ASSERT_TRUE(store.removeScheme(5));
  ASSERT_TRUE(store.save());
  EXPECT_EQ(readFile(path), test::sampleColorFile(withUsers({{"CustomScheme1", "Second", 7}}),
                                                  {.current = "CustomScheme1"}));
}

TEST_F(ColorStoreTest, AnUnknownCurrentSchemeGivesTheHostTheFirstScheme) {
  load(test::sampleColorFile(test::builtInSamples(), {.current = "CustomScheme4"}));
  EXPECT_EQ(store.currentName(), "Default Scheme");
  EXPECT_EQ(host.colors[3], packColor(test::sampleRed(1, 3), test::sampleGreen(1, 3), test::sampleBlue(1, 3)));
}

TEST_F(ColorStoreTest, SurfaceArrowSameAsElementOnlyForExactlyOne) {
  for (int value : {0, 1, 2}) {
    store = ColorStore{};
    load(test::sampleColorFile(test::builtInSamples(), {.surfaceArrowSameAsElement = value}));
    // The scheme's own stored value is never -1; only the host's copy changes.
    const int held = store.scheme(0)->palette.entityColors[SchemeEntity_SurfaceArrow];
    EXPECT_NE(held, -1);
    // The host gets -1 only for exactly 1, so 0 and 2 both leave the stored colour.
    EXPECT_EQ(host.entityColors[SchemeEntity_SurfaceArrow], value == 1 ? -1 : held) << value;
  }
}

// Names that the profile functions would trim or unquote are stored so they
// read back as they were; a line break cannot split the file.
TEST_F(ColorStoreTest, SchemeNamesReadBackAsSaved) {
  load(test::sampleColorFile(test::builtInSamples()));
  // The names a load would otherwise trim, unquote or split, plus an empty name.
  const std::string names[] = {" padded ", "\"quoted\"", "'single'", "two\nlines", ""};
  for (const std::string& name : names) {
    ColorScheme s = *store.scheme(0);
    s.key = kCustomSchemeKey;
    s.name = name;
    store.appendScheme(s);
  }
  ASSERT_TRUE(store.save());
  ColorStore reread;
  // A null host is accepted; the load then gives no palette to anyone.
  reread.load(path, nullptr);
  // 5 built-ins plus the 5 appended schemes.
  ASSERT_EQ(reread.schemeCount(), 10u);
  EXPECT_EQ(reread.scheme(5)->name, " padded ");
  EXPECT_EQ(reread.scheme(6)->name, "\"quoted\"");
  EXPECT_EQ(reread.scheme(7)->name, "'single'");
  // The line break comes back as a space.
  EXPECT_EQ(reread.scheme(8)->name, "two lines");
  EXPECT_EQ(reread.scheme(9)->name, "");
}

// A read-only file stays as it is; a missing one is created.
TEST_F(ColorStoreTest, SaveLeavesAReadOnlyFileAloneAndCreatesAMissingOne) {
  const std::string file = test::sampleColorFile(test::builtInSamples());
  load(file);
  // The removal makes the store differ from the file, so an unchanged file proves nothing was
  // written.
  store.removeScheme(0);

  ::chmod(path.c_str(), 0444);
  EXPECT_FALSE(store.save());
  EXPECT_EQ(readFile(path), file);

  std::filesystem::remove(path);
  ASSERT_TRUE(store.save());
  const std::string written = readFile(path);
  // The second, successful save reflects the removal of the first scheme.
  EXPECT_EQ(written.find("[DefaultScheme]"), std::string::npos);
  EXPECT_NE(written.find("[WhiteBackgroundScheme]"), std::string::npos);
}

TEST_F(ColorStoreTest, SaveReplacesTheFileWithoutLeftovers) {
  load(test::sampleColorFile(test::builtInSamples()));
  ASSERT_TRUE(store.save());
  ASSERT_TRUE(store.save());
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    files.push_back(entry.path().filename().string());
  std::sort(files.begin(), files.end());
  // The writers' lock file stays beside the file; no temporary does.
  EXPECT_EQ(files, (std::vector<std::string>{".COLORS.INI.kvaux-lock", "COLORS.INI"}));
}

// The from-file scheme: made from ColorKit's palette, shown instead of the
// current scheme, never saved, and switching it off restores what was shown.
TEST_F(ColorStoreTest, FromFileSchemeComesAndGoes) {
  const std::string file =
      test::sampleColorFile(withUsers({{"CustomScheme1", "Mine", 6}}), {.current = "CustomScheme1"});
  load(file);
  // The working scheme is a copy of "Mine", marked through extra so its restoration can be
  // checked.
  store.setWorkingScheme(*store.scheme(5));
  store.workingScheme().extra = 42;
  const uint16_t index = 100, r = 9, g = 8, b = 7;
  // ColorKit's palette is the source of the from-file scheme, so colour 100 is set there first.
  VezezUze_SetColorIndex(&index, &r, &g, &b);

  store.setFromFileScheme(true);
  ASSERT_EQ(store.schemeCount(), 7u);
  const ColorScheme fromFile = *store.scheme(6);
  EXPECT_EQ(fromFile.key, "DunmarshFromFileScheme");
  EXPECT_EQ(fromFile.name, "From File Scheme");
  // (9, 8, 7) packs to 0x070809, with red lowest.
  EXPECT_EQ(fromFile.palette.colors[100], 0x070809u);
  EXPECT_EQ(store.currentName(), "From File Scheme");

  store.setFromFileScheme(true);  // rebuilt, not added twice
  EXPECT_EQ(store.schemeCount(), 7u);

  ASSERT_TRUE(store.save());
  // The from-file scheme is left out, so the file is unchanged.
  EXPECT_EQ(readFile(path), file);

  // Edits to the palette while the file's colours are shown are undone.
  const uint16_t first = 0, zero = 0;
  // Blackens palette colour 0 while the from-file scheme is shown; switching off must restore it.
  VezezUze_SetColorIndex(&first, &zero, &zero, &zero);
  store.setFromFileScheme(false);
  EXPECT_EQ(store.schemeCount(), 6u);
  EXPECT_EQ(store.currentName(), "Mine");
  EXPECT_EQ(store.workingScheme().name, "Mine");
  // The working scheme returns with its extra field, not just its name.
  EXPECT_EQ(store.workingScheme().extra, 42);
  uint16_t red = 0, green = 0, blue = 0;
  VezezUze_GetColor(&first, &red, &green, &blue);
  // Palette colour 0 is back to the value sample scheme 6 holds.
  EXPECT_EQ(packColor(red, green, blue), packColor(test::sampleRed(6, 0), test::sampleGreen(6, 0), test::sampleBlue(6, 0)));

  store.setFromFileScheme(false);  // already off: nothing happens
  EXPECT_EQ(store.schemeCount(), 6u);
}

}  // namespace
}  // namespace kvaux
