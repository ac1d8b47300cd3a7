#include "hotkeys/menu_mnemonics.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kvaux {
namespace {

TEST(MenuMnemonics, TakesTheCharacterAfterTheFirstAmpersand) {
  char titles[kMenuTitleCount][kMenuTitleSize] = {"&File", "E&dit", "View", "&Save && Exit", "Tail&", ""};
  // A title filling its whole width, without terminator: read up to the width only.
  std::memset(titles[6], 'W', kMenuTitleSize);
  std::memset(titles[7], 'X', kMenuTitleSize);
  titles[7][kMenuTitleSize - 2] = '&';

  MenuMnemonics m;
  m.rebuild(titles);
  const auto& s = m.entries();
  EXPECT_EQ(s[0].menuName, "File");
  EXPECT_EQ(s[0].character, 'F');
  EXPECT_EQ(s[1].menuName, "Edit");
  EXPECT_EQ(s[1].character, 'd');
  EXPECT_EQ(s[2].character, 0);
  EXPECT_EQ(s[2].menuName, "");
  EXPECT_EQ(s[3].menuName, "Save && Exit");  // only the first "&" goes
  EXPECT_EQ(s[3].character, 'S');
  EXPECT_EQ(s[4].character, 0);
  EXPECT_EQ(s[6].character, 0);
  EXPECT_EQ(s[7].character, 'X');
  EXPECT_EQ(s[7].menuName.size(), kMenuTitleSize - 1);

  ASSERT_NE(m.find("F"), nullptr);
  EXPECT_EQ(m.find("F")->menuName, "File");
  EXPECT_EQ(m.find("S")->menuName, "Save && Exit");
  ASSERT_NE(m.find("D"), nullptr);  // the mnemonic "d", in either case
  EXPECT_EQ(m.find("D")->menuName, "Edit");
  EXPECT_EQ(m.find("FF"), nullptr);
  EXPECT_EQ(m.find(""), nullptr);

  m.rebuild(nullptr);
  EXPECT_EQ(m.find("F"), nullptr);
}

}  // namespace
}  // namespace kvaux
