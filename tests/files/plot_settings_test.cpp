// The readings of plotter.cfg and of the plot values of the settings file.
#include <gtest/gtest.h>

#include "options/plot_settings.h"

namespace kvaux::options {
namespace {

// A line is kept only with a number before the first bar, a key and a name; here the "#" line, the
// line without a bar, "x" and the empty key or name are dropped. The name ends at the next bar, so
// "Inkjet | 36 inch" keeps "Inkjet " with its space. The "\r" of a CRLF ending is not part of the
// name, spaces before the number are allowed, and the last line needs no line end.
TEST(PlotterFile, CommentsAndIncompleteLinesAreIgnored) {
  const std::string text =
      "# number|key|name\r\n"
      "2|PLT2|Pen Plotter\r\n"
      "no bar here\n"
      "x|PLT3|No number\n"
      "3||No key\n"
      "4|PLT4|\n"
      "  5|PLT5|Inkjet | 36 inch\n"
      "6|PLT6|Last line without end";
  const std::vector<PlotterEntry> expected{
      {"PLT2", "Pen Plotter"}, {"PLT5", "Inkjet "}, {"PLT6", "Last line without end"}};
  EXPECT_EQ(parsePlotterFile(text), expected);
}

TEST(PlotterSetting, ReadsKeyPaperAndPensAndWritesThemBack) {
  struct Case {
    const char* value;
    PlotterSetting setting;
  };
  // A value is read as key, paper and pens separated by blanks or tabs, and words after the third
  // are ignored. Missing words give "" or 0, a pen count that is not a number gives 0, and one too
  // large for an int gives 2147483647.
  const Case cases[] = {
      {"PLT1 A 6         Name, paper size, pens", {"PLT1", "A", 6}},
      {"  PLT1\ta4   16", {"PLT1", "a4", 16}},
      {"PLT1 A", {"PLT1", "A", 0}},
      {"PLT1", {"PLT1", "", 0}},
      {"", {"", "", 0}},
      {"PLT1 A 99999999999999999", {"PLT1", "A", 2147483647}},
      {"PLT1 A pens", {"PLT1", "A", 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(parsePlotterSetting(c.value), c.setting);
  }
  // Formatting puts the descriptive text after the three values, and reading that text back gives
  // the same setting.
  EXPECT_EQ(formatPlotterSetting({"PLT1", "A", 6}), "PLT1 A 6         Name, paper size, pens");
  EXPECT_EQ(parsePlotterSetting(formatPlotterSetting({"PLT1", "a0", 4})), (PlotterSetting{"PLT1", "a0", 4}));
}

TEST(PenValue, ReadsUpToThirtyTwoNumbers) {
  PenHalf full;
  // The pen numbers run 1 to 16 and then repeat over kPenRowHalf entries; the appended "99 98"
  // shows that numbers past the half are ignored.
  for (int i = 0; i < kPenRowHalf; ++i) full[static_cast<size_t>(i)] = i % 16 + 1;
  EXPECT_EQ(parsePenValue(formatPenValue(full) + " 99 98"), full);
  EXPECT_EQ(formatPenValue(PenHalf{}), "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  // Reading stops at the first word that is not a number, so "x" and the 5 after it leave entries
  // 2 and 3 at 0; negative numbers are accepted.
  const PenHalf partial = parsePenValue("3 -2 x 5");
  EXPECT_EQ(partial[0], 3);
  EXPECT_EQ(partial[1], -2);
  EXPECT_EQ(partial[2], 0);
  EXPECT_EQ(partial[3], 0);
}

}  // namespace
}  // namespace kvaux::options
