// "Shade Options" through its export.
#include <kvaux/kvaux.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>

#include <cstring>

#include "frame/app.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// Every field gets its own value, so a field written to the wrong place, or not written at all,
// shows up in the byte comparisons. The checks below show sortType 1 as "Full", shadeType 0 as
// "Quick", colorMode 0 as "Single" and singleColor 3 as "Cyan".
ShadeOptionsRecord sample() {
  ShadeOptionsRecord r{};
  r.sortType = 1;
  r.shadeType = 0;
  r.colorMode = 0;
  r.singleColor = 3;
  r.ambientLight = 0.2;
  r.materialFinish = 0.5;
  r.materialDiffusion = 0.625;
  r.lightX = 1;
  r.lightY = -2;
  r.lightZ = 3;
  r.surfaceTolerance = 0.125;
  r.samplingCurves = 10;
  r.underColor = 1;
  r.overColor = 2;
  r.translucency = 0.3;
  r.hostFlag = 9;
  r.metric = 1;
  r.smoothEdge = 0;
  r.stockTranslucency = 0.75;
  return r;
}

class ShadeOptions : public ::testing::Test {
 protected:
  // Four decimals make real fields show as "0.2000" and "-2.0000".
  void SetUp() override { theApp().decimals = 4; }
  UiDriver ui;
};

// A null record returns 0. The fixture's driver would fail the test if any window opened.
TEST_F(ShadeOptions, NullRecordShowsNothing) { EXPECT_EQ(KVAux_nGetShadeOptions(nullptr), 0); }

TEST_F(ShadeOptions, ShowsTheRecordAndSingleColorFollowsTheColorMode) {
  ShadeOptionsRecord r = sample();
  ui.expect("Shade Options", [](Window& w) {
    for (const char* t : {"Light Source Location:", "Undercut Options:"}) EXPECT_TRUE(w.has(t)) << t;
    EXPECT_EQ(w.text("&Sort Type:"), "Full");
    EXPECT_EQ(w.text("S&hade Type:"), "Quick");
    EXPECT_EQ(w.text("&Color:"), "Single");
    EXPECT_EQ(w.text("S&ingle Color:"), "Cyan");
    EXPECT_EQ(w.text("&Ambient Light:"), "0.2000");
    EXPECT_EQ(w.text("&Y:"), "-2.0000");
    EXPECT_EQ(w.text("Sam&pling Curves:"), "10");
    // The over-colour list holds seven entries.
    EXPECT_EQ(qobject_cast<QComboBox*>(w.find("&Over Color:"))->count(), 7);
    EXPECT_TRUE(w.isEnabled("S&ingle Color:"));
    // The single-colour box is enabled only while the colour mode reads "Single", and it follows
    // each change of that box.
    w.choose("&Color:", "Multiple");
    EXPECT_FALSE(w.isEnabled("S&ingle Color:"));
    w.choose("&Color:", "Single");
    EXPECT_TRUE(w.isEnabled("S&ingle Color:"));
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nGetShadeOptions(&r), 0);
}

TEST_F(ShadeOptions, OkWritesWhatIsShownAndCarriesTheRest) {
  ShadeOptionsRecord r = sample();
  r.singleColor = 45;  // a palette index, as the options page keeps it
  r.smoothEdge = 7;
  ui.expect("Shade Options", [](Window& w) {
    // A palette index that is not in the list shows no text, yet OK writes 45 back unchanged.
    EXPECT_EQ(w.text("S&ingle Color:"), "");
    w.choose("&Sort Type:", "Quick");
    w.choose("S&hade Type:", "Smooth");
    w.choose("&Under Color:", "Yellow");
    // "1/4" is read as a fraction and stored as 0.25.
    w.type("&Ambient Light:", "1/4");
    w.tab();
    w.type("&Z:", "-7.5");
    w.type("Sur&face Tolerance:", "0.01");
    // 32767 is the largest accepted count; the refusal test below checks 32768.
    w.type("Sam&pling Curves:", "32767");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetShadeOptions(&r), 1);
  ShadeOptionsRecord expected = sample();
  expected.sortType = 0;
  expected.shadeType = 1;
  expected.singleColor = 45;
  expected.underColor = 6;
  expected.ambientLight = 0.25;
  expected.lightZ = -7.5;
  expected.surfaceTolerance = 0.01;
  expected.samplingCurves = 32767;
  // OK rewrites smoothEdge as well: the 7 set above comes back as 1.
  expected.smoothEdge = 1;
  // Every field not set in expected must equal sample() byte for byte.
  EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
}

TEST_F(ShadeOptions, LeavingAFieldShowsItsValueFormatted) {
  ShadeOptionsRecord r = sample();
  ui.expect("Shade Options", [](Window& w) {
    w.type("&Material Finish:", "3/8");
    w.tab();
    // Leaving the field queues the reformat; processing events lets it run before the text is
    // read.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.text("&Material Finish:"), "0.3750");
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nGetShadeOptions(&r), 0);
}

TEST_F(ShadeOptions, CancelAfterBadInputIsSilentAndKeepsEveryByte) {
  ShadeOptionsRecord r = sample();
  const ShadeOptionsRecord before = r;
  ui.expect("Shade Options", [](Window& w) {
    w.choose("&Color:", "Multiple");
    w.type("&X:", "abc");
    // No message is expected, so a warning raised by the bad X text would fail the test through
    // the driver.
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nGetShadeOptions(&r), 0);
  // Cancel returns 0 and leaves every byte as it was.
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
}

TEST_F(ShadeOptions, SamplingCurvesOutsideTheirRangeAreRefused) {
  ShadeOptionsRecord r = sample();
  ui.expect("Shade Options", [](Window& w) {
    // 0 is below the lower bound of 1; 32768 below is one past the upper bound.
    w.type("Sam&pling Curves:", "0");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("Sam&pling Curves:", "32768");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.press("Cancel");
  });
  // Both warnings appear while the dialog's script is still running, so they are queued before the
  // export is called. The dialog stays open after each refusal.
  ui.expectMessage("WARNING", "Enter an integer between 1 and 32767.");
  ui.expectMessage("WARNING", "Enter an integer between 1 and 32767.");
  EXPECT_EQ(KVAux_nGetShadeOptions(&r), 0);
  // A refused value never reaches the record.
  EXPECT_EQ(r.samplingCurves, 10);
}

}  // namespace
}  // namespace kvaux::test
