// Display > System and Snap & Grid (as a dialog of its own and as a page).
#include <QComboBox>
#include <QSlider>
#include <QTest>

#include "frame/app.h"
#include "options_fixture.h"

namespace kvaux::test {
namespace {

using DisplaySystem = OptionsTest;

// Picks a choice of a combo that has no label of its own, with the keys.
void pick(Window& w, int id, const QString& choice) {
  // Moves the combo to `choice` one Up or Down key press at a time, as a user would, so each entry
  // passed on the way goes through the page's change handling; `choice` must match an entry's text
  // exactly, as "Constant " with its trailing space does.
  auto* box = qobject_cast<QComboBox*>(w.find(id));
  box->setFocus(Qt::MouseFocusReason);
  const int index = box->findText(choice);
  while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
  while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
}

using SnapGrid = OptionsTest;

// Zeroes the general area apart from defaultView, and fills the display system area with known
// values the tests read back: 30 rotation steps out of a maximum of 30, point size 20 of type 2, a
// 13 × 7 screen with a measured 13.25 × 7.5, zoom 1.1 and 4 decimals.
std::unique_ptr<OptionsRecord> displayRecord(std::unique_ptr<OptionsRecord> r) {
  std::memset(&r->general, 0, sizeof r->general);
  r->general.defaultView = 1;
  OptionsDisplaySystem& d = r->displaySystem;
  d.popupTime = 0.5;
  d.manualViewRotation = 0;
  d.constructionViewIndicator = 1;
  d.viewRotationSteps = 30;
  d.maxViewRotationSteps = 30;
  d.pointSizeType = 2;
  d.dialogTabColor = 1;
  d.pointSize = 20;
  d.textDimDisplay = 1;
  d.showArcCenter = 0;
  d.crossHair = 0;
  d.screenWidth = 13;
  d.screenHeight = 7;
  d.highlightTime = 0.1;
  d.smallIcons = 1;
  d.viewIndicator = 1;
  d.keyboardRotation = 5;
  d.zoomFactor = 1.1;
  d.stockDialogAtStartup = 0;
  d.decimals = 4;
  d.viewIndicatorFactor = 0.05;
  d.selectionProximity = 1;
  d.selectionProximityType = 0;
  d.enterScreenSize = 0;
  d.measuredScreenWidth = 13.25;
  d.measuredScreenHeight = 7.5;
  d.showMarker = 0;
  return r;
}

// The slider position is the maximum plus one minus the steps: 30 steps of 30 show as position 1,
// and moving to 30 stores 31 − 30 = 1 step, written as ViewRotate180Steps.
TEST_F(DisplaySystem, SliderPositionCountsStepsFromTheMaximum) {
  auto r = displayRecord(patternRecord());
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/System");
    EXPECT_EQ(qobject_cast<QSlider*>(w.find(1000))->value(), 1);  // 30 steps: "Slow"
    w.moveSlider("System View Rotation:", 30);
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->displaySystem.viewRotationSteps, 1);
  EXPECT_EQ(setting("DefaultDisplayParameter", "ViewRotate180Steps"), "1");
}

// Without a usable maximum the slider is disabled and the steps stay.
TEST_F(DisplaySystem, ANonPositiveMaximumDisablesTheSlider) {
  // A maximum of 0 disables slider 1000, and OK leaves the 12 steps as they were, even though they
  // exceed the maximum.
  auto r = displayRecord(patternRecord());
  r->displaySystem.maxViewRotationSteps = 0;
  r->displaySystem.viewRotationSteps = 12;
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/System");
    EXPECT_FALSE(w.find(1000)->isEnabled());
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->displaySystem.viewRotationSteps, 12);
}

// Each point-size type keeps its own value while the page is open: Pixels shows 20, "% Screen" 1,
// and "Constant " the metric default 5 until 3 is typed, which comes back after a trip through
// Pixels. Only the constant metric key is written; the unchanged pixel size is not.
TEST_F(DisplaySystem, EachTypeRemembersItsValue) {
  auto r = displayRecord(patternRecord());
  // Units 1 selects the metric constant default and the metric keys.
  theApp().units = 1;
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/System");
    EXPECT_EQ(w.text("Point Si&ze:"), "20.0000");
    pick(w, 1017, "% Screen");
    EXPECT_EQ(w.text("Point Si&ze:"), "1.0000");
    pick(w, 1017, "Constant ");
    EXPECT_EQ(w.text("Point Si&ze:"), "5.0000");  // the metric default
    w.type("Point Si&ze:", "3");
    pick(w, 1017, "Pixels");
    EXPECT_EQ(w.text("Point Si&ze:"), "20.0000");
    pick(w, 1017, "Constant ");
    EXPECT_EQ(w.text("Point Si&ze:"), "3.0000");
    w.press("Show Arc Center");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->displaySystem.pointSizeType, 1);
  EXPECT_EQ(r->displaySystem.pointSize, 3);
  EXPECT_EQ(setting("DefaultDisplayParameter", "PointTypeSizeConstMetric"), "3.000000");
  EXPECT_EQ(setting("DefaultDisplayParameter", "PointTypeSizePixels"), "<missing>");
  EXPECT_EQ(setting("DefaultDisplayParameter", "DecimalsMetric"), "4");
}

// Editing Curve Error brings up the restart question when the page is left; answering No restores
// the file's 0.2, so Smoothness keeps its text "0.2", while the screen size from the record is
// still written.
TEST_F(DisplaySystem, CurveErrorNeedsTheRestartQuestion) {
  auto r = displayRecord(patternRecord());
  writeSettings("[DefaultDisplayParameter]\nSmoothness=0.2\n");
  ui.expectMessage("WARNING", kRestartQuestion, "&No");
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/System");
    w.type("Curve Error:", "0.5");
    w.selectTree("System/Startup");
    w.selectTree("Display/System");
    EXPECT_EQ(w.text("Curve Error:"), "0.2000");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(setting("DefaultDisplayParameter", "Smoothness"), "0.2");
  EXPECT_EQ(setting("DefaultDisplayParameter", "ScreenSize"), "13.000000 7.000000");
  EXPECT_EQ(setting("DefaultDisplayParameter", "ViewGnome"), "<missing>");  // nothing else changed
}

// The file sets EnterScreenSize with 20 × 11, which the page shows at first; clearing Enter
// Width/Height shows the measured 13.25 × 7.5 from the record and disables the fields, and OK
// stores 0 in both the record and the file.
TEST_F(DisplaySystem, ScreenSizeFollowsEnterWidthHeight) {
  auto r = displayRecord(patternRecord());
  writeSettings("[DefaultDisplayParameter]\nEnterScreenSize=1\nScreenSize=20 11\n");
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/System");
    EXPECT_EQ(w.text("Width:"), "20.0000");
    w.press("Enter Width/Height");
    EXPECT_EQ(w.text("Width:"), "13.2500");
    EXPECT_EQ(w.text("Height:"), "7.5000");
    EXPECT_FALSE(w.isEnabled("Width:"));
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->displaySystem.enterScreenSize, 0);
  EXPECT_EQ(setting("DefaultDisplayParameter", "EnterScreenSize"), "0");
}

// 1.005 is below the floor: the warning appears and the dialog stays open, and the 1.2 typed
// afterwards is accepted and stored.
TEST_F(DisplaySystem, ZoomBelowOnePointZeroOneIsRefused) {
  auto r = displayRecord(patternRecord());
  ui.expectMessage("WARNING", "Please Enter a Number Greater Than 1.01 !");
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/System");
    w.type("Zoom Increment:", "1.005");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("Zoom Increment:", "1.2");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->displaySystem.zoomFactor, 1.2);
}

// Reset Defaults marks the page changed: OK then writes what it shows.
TEST_F(DisplaySystem, ResetDefaultsReachesTheSettingsFile) {
  // Reset Defaults loads the Defaults file: the crosshair is on from CrossHair=1, the stock dialog
  // at startup is on although the record holds 0 and this file sets only FlashTime and CrossHair
  // for display, and the flash time 0.3 is written by OK with six decimals.
  auto r = displayRecord(patternRecord());
  writeDefaults("[DefaultSystemParameter]\nUnits=Inch\n[DefaultDisplayParameter]\nFlashTime=0.3\nCrossHair=1\n");
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/System");
    w.press("&Reset Defaults");
    EXPECT_TRUE(w.isChecked("Use Crosshair Cursor"));
    EXPECT_TRUE(w.isChecked("Display the Add Stock/Fixture Dialog On Startup"));
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->displaySystem.highlightTime, 0.3);
  EXPECT_EQ(setting("DefaultDisplayParameter", "FlashTime"), "0.300000");
  EXPECT_EQ(setting("DefaultDisplayParameter", "CrossHair"), "1");
}

// Base Snap & Grid record; each case copies it and changes at most one field.
SnapGridRecord snapRecord() { return {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.5, 0.5, 2, 2, 1, 0, 1}; }

// One run of the Snap & Grid dialog: a null messageTitle means no message box is expected, result
// is what KVAux_SnapGridOptions must return, and check, when set, inspects the record afterwards.
struct SnapCase {
  const char* name;
  SnapGridRecord record;
  std::function<void(Window&)> script;
  const char* messageTitle;
  const char* message;
  int result;
  std::function<void(const SnapGridRecord&)> check;
};

// Eight decimals make the range message read 0.00001000 and 100000000.00000000. A nonzero lock
// disables Enable snap and survives OK; grid type 0 checks neither grid button, and OK stores 2,
// the value Line Grid gives; values out of range or not plain numbers keep the dialog open until
// Cancel, which returns 0.
TEST_F(SnapGrid, Cases) {
  theApp().decimals = 8;
  SnapGridRecord locked = snapRecord();
  locked.snapLocked = 7;
  SnapGridRecord noType = snapRecord();
  noType.gridType = 0;
  SnapGridRecord off = snapRecord();
  off.enableSnap = 0;
  const SnapCase cases[] = {
      {"locked", locked, [](Window& w) {
         EXPECT_FALSE(w.isEnabled("Enable snap"));
         w.press("OK");
       }, nullptr, nullptr, 1, [](const SnapGridRecord& r) { EXPECT_EQ(r.snapLocked, 7); }},
      {"grid type 0", noType, [](Window& w) {
         EXPECT_FALSE(w.isChecked("Point Grid"));
         EXPECT_FALSE(w.isChecked("Line Grid"));
         w.press("OK");
       }, nullptr, nullptr, 1, [](const SnapGridRecord& r) { EXPECT_EQ(r.gridType, 2); }},
      {"exclusive grid buttons", snapRecord(), [](Window& w) {
         w.press("Line Grid");
         EXPECT_FALSE(w.isChecked("Point Grid"));
         w.press("OK");
       }, nullptr, nullptr, 1, [](const SnapGridRecord& r) { EXPECT_EQ(r.gridType, 2); }},
      {"multiplier above the check", snapRecord(), [](Window& w) {
         w.type("X Disp Multiplier", "100001");
         w.press("OK");
         EXPECT_TRUE(w.isOpen());
         w.press("Cancel");
       }, "WARNING", "Enter an integer between 1 and 100000.", 0, nullptr},
      {"interval below the range", snapRecord(), [](Window& w) {
         w.type("X Interval", "0.000001");
         w.press("OK");
         w.press("Cancel");
       }, "WARNING", "Enter a number between 0.00001000 and 100000000.00000000.", 0, nullptr},
      {"interval as an expression", snapRecord(), [](Window& w) {
         // Expressions are not evaluated: "1+1" is refused as not a number.
         w.type("Y Interval", "1+1");
         w.press("OK");
         w.press("Cancel");
       }, "STOP/ERROR", "Enter a number.", 0, nullptr},
      {"snapping off", off, [](Window& w) {
         EXPECT_FALSE(w.isEnabled("Snap to end point"));
         EXPECT_FALSE(w.isEnabled("X Interval"));
         // Enabling snap enables its targets and the display multipliers; pressing Display Grid
         // then disables the multipliers while the intervals stay enabled.
         w.press("Enable snap");
         EXPECT_TRUE(w.isEnabled("Snap to end point"));
         EXPECT_TRUE(w.isEnabled("X Disp Multiplier"));
         w.press("Display Grid");
         EXPECT_FALSE(w.isEnabled("X Disp Multiplier"));
         EXPECT_TRUE(w.isEnabled("X Interval"));
         w.press("OK");
       }, nullptr, nullptr, 1, [](const SnapGridRecord& r) { EXPECT_EQ(r.enableSnap, 1); }},
  };
  // Each case runs on its own copy of the record; any message is queued before the dialog, and
  // allMet() confirms that the message and the script were both used.
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.name);
    SnapGridRecord r = c.record;
    if (c.message) ui.expectMessage(c.messageTitle, c.message);
    ui.expect("Snap & Grid Options", c.script);
    EXPECT_EQ(KVAux_SnapGridOptions(&r), c.result);
    if (c.check) c.check(r);
    EXPECT_TRUE(ui.allMet());
  }
  // A null record returns 0.
  EXPECT_EQ(KVAux_SnapGridOptions(nullptr), 0);
}

// Inside the options dialog, the Snap And Grid page also leaves snapLocked as it was, while its
// switch edits reach the record.
TEST_F(SnapGrid, ThePageKeepsTheSnapLock) {
  auto r = displayRecord(patternRecord());
  r->snapGrid = snapRecord();
  r->snapGrid.snapLocked = 3;
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Display/Snap And Grid");
    w.press("Snap to curve");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->snapGrid.snapCurve, 1);
  EXPECT_EQ(r->snapGrid.snapLocked, 3);
}

}  // namespace
}  // namespace kvaux::test
