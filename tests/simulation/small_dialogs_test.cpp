// "Translucency", "Material Extents Box" and "Rainfall Color" through their
// exports.
#include <kvaux/kvaux.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QTest>

#include <cstring>

#include "frame/app.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

class SmallDialogs : public ::testing::Test {
 protected:
  // Four decimals make the rainfall tolerance show as "0.0100".
  void SetUp() override { theApp().decimals = 4; }
  UiDriver ui;
};

// ---- Translucency -------------------------------------------------------------

SlicePreviewInfo sliceInfo(int32_t percent) {
  // hostData is filled with a byte pattern so the test can see the export leave it alone;
  // translucency starts at the given percentage.
  SlicePreviewInfo info;
  std::memset(info.hostData, 0xA5, sizeof info.hostData);
  info.translucency = percent;
  return info;
}

// The first slider in the window; the Translucency dialog holds one.
QSlider* slider(Window& w) { return w.widget()->findChild<QSlider*>(); }

TEST_F(SmallDialogs, TranslucencyTakesTypedTextWhenTheFieldIsLeftAndKeepsItInRange) {
  // typed is the text entered; kept is what the field, the slider and the record show afterwards.
  struct Case {
    const char* typed;
    int32_t kept;
  } const cases[] = {{"40", 40}, {"250", 100}, {"-3", 0}, {" 65% ", 65}, {"x", 30}, {"99999999999", 100}};
  // Values clamp to 0..100: "250" and the eleven-digit number give 100, and "-3" gives 0. Spaces
  // and a trailing "%" are accepted, and "x" keeps the 30 that was shown.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SlicePreviewInfo info = sliceInfo(30);
    ui.expect("Translucency", [&c](Window& w) {
      // The readout shows the record's value with a percent sign.
      EXPECT_EQ(w.text("&Translucency:"), "30%");
      w.type("&Translucency:", c.typed);
      QTest::mouseClick(slider(w), Qt::LeftButton);  // the click elsewhere takes the focus
      QCoreApplication::processEvents();
      EXPECT_EQ(w.text("&Translucency:"), QString::number(c.kept) + "%");
      EXPECT_EQ(slider(w)->value(), c.kept);
      w.press("OK");
    });
    // OK returns 1 and writes only translucency; hostData keeps its pattern at both ends checked.
    EXPECT_EQ(KVAux_nGetSlicePreviewInfo(10, 10, &info), 1);
    EXPECT_EQ(info.translucency, c.kept);
    EXPECT_EQ(info.hostData[0], 0xA5);
    EXPECT_EQ(info.hostData[7], 0xA5);
  }
}

TEST_F(SmallDialogs, TranslucencyIsWrittenBackHoweverTheWindowEnds) {
  SlicePreviewInfo info = sliceInfo(20);
  ui.expect("Translucency", [](Window& w) {
    // Holding the slider down while setting its value acts as a drag, and the readout follows at
    // once.
    slider(w)->setSliderDown(true);
    slider(w)->setValue(70);
    slider(w)->setSliderDown(false);
    EXPECT_EQ(w.text("&Translucency:"), "70%");
    w.type("&Translucency:", "55");
    w.press("Cancel");  // typed, never left: read as the window ends
  });
  // Cancel still returns 1, and the 55 typed last wins over the slider's 70.
  EXPECT_EQ(KVAux_nGetSlicePreviewInfo(10, 10, &info), 1);
  EXPECT_EQ(info.translucency, 55);
}

TEST_F(SmallDialogs, TranslucencyOpensAtThePointAndStaysOnScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  SlicePreviewInfo info = sliceInfo(150);
  ui.expect("Translucency", [](Window& w) {
    // The frame's top-left corner is placed at the point passed to the export, (40, 30).
    EXPECT_EQ(w.widget()->frameGeometry().topLeft(), QPoint(40, 30));
    // 150 is clamped to 100 when the dialog opens and written back as 100.
    EXPECT_EQ(w.text("&Translucency:"), "100%");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetSlicePreviewInfo(40, 30, &info), 1);
  EXPECT_EQ(info.translucency, 100);
  ui.expect("Translucency", [area](Window& w) {
    EXPECT_TRUE(area.contains(w.widget()->frameGeometry()))
        << area.width() << "x" << area.height() << " " << w.widget()->frameGeometry().x() << ","
        << w.widget()->frameGeometry().y() << " " << w.widget()->frameGeometry().width() << "x"
        << w.widget()->frameGeometry().height();
    w.press("OK");
  });
  // A point 500 pixels past the bottom-right of the available area is moved so the whole frame
  // fits inside it.
  EXPECT_EQ(KVAux_nGetSlicePreviewInfo(area.right() + 500, area.bottom() + 500, &info), 1);
  // A null info returns 0 and opens no window, which the fixture's driver would reject.
  EXPECT_EQ(KVAux_nGetSlicePreviewInfo(0, 0, nullptr), 0);
}

// ---- Material Extents Box -----------------------------------------------------

MaterialExtentsRecord extents() { return {{0, 0, 0}, {10, 5, 2}, {1, 2, 3}, {4, 5, 6}, 0, 0}; }

TEST_F(SmallDialogs, CalculateBoundingBoxGrowsTheCurrentBoxByTheTypedOffsets) {
  MaterialExtentsRecord r = extents();
  ui.expect("Material Extents Box", [](Window& w) {
    for (const char* t : {"Lower Left Corner:", "Upper Right Corner:", "Additional Offset Amounts:"})
      EXPECT_TRUE(w.has(t)) << t;
    w.type("XY Offset:", "1");
    // "1/2" is read as 0.5.
    w.type("Z Offset:", "1/2");
    // The button computes the box without closing the window; OK then writes it.
    w.press("Calculate Bounding Box");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetMaterialExtBox(&r), 1);
  // The corners (0,0,0) to (10,5,2), grown by XY offset 1 and Z offset 0.5, give (-1,-1,-0.5) to
  // (11,6,2.5). The two offsets land in the last two fields, and the first two triples stay as
  // given.
  const MaterialExtentsRecord expected = {{0, 0, 0}, {10, 5, 2}, {-1, -1, -0.5}, {11, 6, 2.5}, 1, 0.5};
  EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
}

TEST_F(SmallDialogs, CalculateBoundingBoxStopsAtAFieldThatIsNoNumber) {
  MaterialExtentsRecord r = extents();
  const MaterialExtentsRecord before = r;
  ui.expect("Material Extents Box", [](Window& w) {
    w.type("Z Offset:", "two");
    w.press("Calculate Bounding Box");
    // After the error the focus is put back in the field that could not be read.
    EXPECT_EQ(w.focus(), w.find("Z Offset:"));
    w.press("Cancel");
  });
  // A text that is no number is a stop error, while out-of-range values elsewhere get warnings.
  ui.expectMessage("STOP/ERROR", "Enter a number.");
  EXPECT_EQ(KVAux_nGetMaterialExtBox(&r), 0);
  // Cancel returns 0 and leaves every byte untouched.
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
  // A null record returns 0 and opens no window.
  EXPECT_EQ(KVAux_nGetMaterialExtBox(nullptr), 0);
}

// ---- Rainfall Color ----------------------------------------------------------

TEST_F(SmallDialogs, RainfallColorWritesItsValuesAndKeepsTheHighHalfOfEachSlot) {
  // The three slots are above, below and transition; only the above slot carries non-zero bits in
  // its high half.
  RainfallColorsRecord colors{0xBEEF0004u, 1, 14};
  int32_t curves = 10;
  double tolerance = 0.01;
  ui.expect("Rainfall Color", [](Window& w) {
    for (const char* t : {"&Above Color:", "&Below Color:", "&Transition Color:"}) EXPECT_TRUE(w.has(t)) << t;
    EXPECT_EQ(w.text("&Surface Tolerance:"), "0.0100");
    w.type("&Surface Tolerance:", "0.5");
    w.type("Sampling &Curves:", "25");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetColorRainfall(&colors, &curves, &tolerance), 1);
  // The high half of the above slot comes back unchanged after OK.
  EXPECT_EQ(colors.above, 0xBEEF0004u);
  EXPECT_EQ(colors.transition, 14u);
  EXPECT_EQ(curves, 25);
  EXPECT_EQ(tolerance, 0.5);
}

TEST_F(SmallDialogs, RainfallColorRefusesOutOfRangeValuesAndMissingPointers) {
  RainfallColorsRecord colors{4, 1, 14};
  int32_t curves = 10;
  double tolerance = 0.01;
  ui.expect("Rainfall Color", [](Window& w) {
    // 2000000 is above the upper bound named in the warning.
    w.type("&Surface Tolerance:", "2000000");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.press("Cancel");
  });
  ui.expectMessage("WARNING", "Enter a number between 0.0000 and 1000000.0000.");
  // Cancel returns 0 and leaves the tolerance as it was.
  EXPECT_EQ(KVAux_nGetColorRainfall(&colors, &curves, &tolerance), 0);
  EXPECT_EQ(tolerance, 0.01);
  // Any one null pointer returns 0 before a window opens.
  EXPECT_EQ(KVAux_nGetColorRainfall(nullptr, &curves, &tolerance), 0);
  EXPECT_EQ(KVAux_nGetColorRainfall(&colors, nullptr, &tolerance), 0);
  EXPECT_EQ(KVAux_nGetColorRainfall(&colors, &curves, nullptr), 0);
}

}  // namespace
}  // namespace kvaux::test
