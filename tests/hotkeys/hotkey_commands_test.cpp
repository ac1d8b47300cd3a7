/*
 * Checks the fixed command table that links the names written in scheme files to the texts the
 * dialog shows. A few entries are pinned to their indices, all stored names must be distinct, and
 * each category must cover an unbroken, inclusive index range.
 */
#include "hotkeys/hotkey_commands.h"

#include <gtest/gtest.h>

#include <set>

namespace kvaux {
namespace {

TEST(HotkeyCommands, KeepTheStoredNamesAndShownTexts) {
  EXPECT_EQ(kHotkeyCommands[0].name, "new");
  EXPECT_EQ(kHotkeyCommands[36].name, "firstview");
  EXPECT_EQ(kHotkeyCommands[36].displayName, "Next View");
  EXPECT_EQ(kHotkeyCommands[36].description, "Change to first view in list");
  EXPECT_EQ(kHotkeyCommands[43].name, "tangecy");
  EXPECT_EQ(kHotkeyCommands[43].displayName, "Tangency");
  EXPECT_EQ(kHotkeyCommands[52].name, "mask");
  std::set<std::string_view> names;
  for (const HotkeyCommand& c : kHotkeyCommands) names.insert(c.name);
  // A set drops duplicates, so the sizes match only if every stored name is unique.
  EXPECT_EQ(names.size(), kHotkeyCommandCount);
}

TEST(HotkeyCommands, CategoriesSplitAtTheirStartIndices) {
  const struct {
    HotkeyCategory category;
    uint32_t first, last;
  } cases[] = {{HotkeyCategory::File, 0, 7},     {HotkeyCategory::Edit, 8, 11},
               {HotkeyCategory::Display, 12, 37}, {HotkeyCategory::Analyze, 38, 45},
               {HotkeyCategory::Others, 46, 52},  {HotkeyCategory::All, 0, 52}};
  // first and last are both inclusive: File ends at 7 and Edit starts at 8, and All spans every
  // index from 0 to 52.
  for (const auto& c : cases) {
    const CommandRange r = commandRange(c.category);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.last, c.last);
  }
}

}  // namespace
}  // namespace kvaux
