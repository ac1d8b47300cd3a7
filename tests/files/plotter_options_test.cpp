// "Plotter Options": the three values after OK, the caller's values after
// Cancel and for a paper index the dialog does not list.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include "frame/app.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

class PlotterOptions : public ::testing::Test {
 protected:
  void SetUp() override { theApp().decimals = 4; }
  UiDriver ui;
};

TEST_F(PlotterOptions, OkWritesTheThreeValues) {
  int32_t pens = 4, paper = 7;
  double tolerance = 0.001;
  // The handler is registered before the call at 90 opens the dialog. Paper index 7 shows as "a4",
  // choosing "a0" stores index 11, and the tolerance field takes the expression "1/4", which is
  // read as 0.25.
  ui.expect("Plotter Options", [](Window& w) {
    EXPECT_EQ(w.text("Paper Si&ze:"), "a4");
    w.type("&Number Of Pens:", "12");
    w.choose("Paper Si&ze:", "a0");
    w.type("&Plotter Tolerance:", "1/4");
    w.press("OK");
  });
  // OK returns 1 and writes all three values through the pointers.
  EXPECT_EQ(KVAux_nGetPlotterOptions(&pens, &paper, &tolerance), 1);
  EXPECT_EQ(pens, 12);
  EXPECT_EQ(paper, 11);
  EXPECT_EQ(tolerance, 0.25);
}

TEST_F(PlotterOptions, APaperIndexNotListedIsKeptUnlessASizeIsPicked) {
  // Index 12 is not in the list, so the paper field shows empty. Without a pick, OK keeps 12;
  // picking "B" writes its index, 1.
  for (const bool pick : {false, true}) {
    int32_t pens = 4, paper = 12;
    double tolerance = 0.001;
    ui.expect("Plotter Options", [pick](Window& w) {
      EXPECT_EQ(w.text("Paper Si&ze:"), "");
      if (pick) w.choose("Paper Si&ze:", "B");
      w.press("OK");
    });
    EXPECT_EQ(KVAux_nGetPlotterOptions(&pens, &paper, &tolerance), 1);
    EXPECT_EQ(paper, pick ? 1 : 12);
  }
}

TEST_F(PlotterOptions, RefusalsCancelAndNullPointersLeaveTheValues) {
  int32_t pens = 4, paper = 2;
  double tolerance = 0.001;
  // 0 and 32768 lie outside 1..32767, so each OK shows a warning and leaves the dialog open.
  // Cancel then discards the 8 and the "E" that were entered afterwards.
  ui.expect("Plotter Options", [](Window& w) {
    w.type("&Number Of Pens:", "0");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("&Number Of Pens:", "32768");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("&Number Of Pens:", "8");
    w.choose("Paper Si&ze:", "E");
    w.press("Cancel");
  });
  // There are two warnings, one for each refused OK, in that order.
  ui.expectMessage("WARNING", "Enter an integer between 1 and 32767.");
  ui.expectMessage("WARNING", "Enter an integer between 1 and 32767.");
  EXPECT_EQ(KVAux_nGetPlotterOptions(&pens, &paper, &tolerance), 0);
  // A null pointer for any of the three values also gives 0, and none of these calls changes the
  // caller's values.
  EXPECT_EQ(KVAux_nGetPlotterOptions(nullptr, &paper, &tolerance), 0);
  EXPECT_EQ(KVAux_nGetPlotterOptions(&pens, nullptr, &tolerance), 0);
  EXPECT_EQ(KVAux_nGetPlotterOptions(&pens, &paper, nullptr), 0);
  EXPECT_EQ(pens, 4);
  EXPECT_EQ(paper, 2);
  EXPECT_EQ(tolerance, 0.001);
}

}  // namespace
}  // namespace kvaux::test
