// "Solidworks/Parasolid" run by the solid-model import: the colour enables,
// the bounds, and the record's bytes after OK and Cancel.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <cfloat>
#include <cstring>

#include "frame/app.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

const QString kCaption = "Solidworks/Parasolid";

// Colours carry high bits, and fields the dialog does not show hold their own values, so the byte
// comparisons catch any change outside the shown fields.
ReadOptionsRecord sample() {
  ReadOptionsRecord r{};
  r.readSolidBodies = 1;
  r.useBodyColors = 1;
  r.readWireframeGeometry = 1;
  r.useWireframeGeometryColors = 0;
  r.assemblyComponentsOnSeparateLayers = 1;
  r.singlePartLayer = 223;
  r.singlePartGeometryLayer = 224;
  r.projectionTolerance = 0.0004;
  r.repairTolerance = 0.0004;
  r.trimBodyEdge = 0.0004;
  r.bodyColor = 0xABCD002D;  // index 45 under foreign high bits
  r.wireframeColor = 0x0001000C;
  r.reserved72 = 0x12345678;
  r.projectionMethod = 1;
  r.toolpathUpdateMode = 7;
  r.checkForDesignChanges = 1;
  r.useSolidworksColors = 1;
  r.useSolidworksLayers = 1;
  r.sketchColor = 0xFFFF0003;
  r.sketchLayer = 225;
  return r;
}

class ReadOptions : public ::testing::Test {
 protected:
  // Four decimals make tolerances show as "0.0004" and bounds as "0.0000".
  void SetUp() override { theApp().decimals = 4; }
  UiDriver ui;
};

TEST_F(ReadOptions, EachColourFollowsItsUseOption) {
  ReadOptionsRecord r = sample();
  ui.expect(kCaption, [](Window& w) {
    // From the sample record, the body and sketch colour boxes start disabled and the wireframe
    // colour box starts enabled.
    EXPECT_FALSE(w.isEnabled("Body C&olor:"));
    EXPECT_TRUE(w.isEnabled("Wi&reframe Geometry Color:"));
    EXPECT_FALSE(w.isEnabled("Sk&etch Color:"));
    EXPECT_FALSE(w.isEnabled("Use Wireframe Geometry Colors"));
    // Each press flips its check box and enables the matching colour box.
    w.press("Use &Body Colors");
    EXPECT_TRUE(w.isEnabled("Body C&olor:"));
    w.press("&Use Solidworks Colors");
    EXPECT_TRUE(w.isEnabled("Sk&etch Color:"));
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetReadSolidworks(&r), 1);
  // OK writes both flipped options as 0.
  EXPECT_EQ(r.useBodyColors, 0);
  EXPECT_EQ(r.useSolidworksColors, 0);
}

TEST_F(ReadOptions, OkWritesEveryFieldAndLeavesTheWordsOfOthers) {
  ReadOptionsRecord r = sample();
  ui.expect(kCaption, [](Window& w) {
    EXPECT_EQ(w.text("Projection &Method:"), "XYZ");
    EXPECT_EQ(w.text("Single &Part Layer:"), "223");
    // 2147483647, the largest int32, is accepted, as is 0 for the sketch layer.
    w.type("Single &Part Layer:", "2147483647");
    w.type("Sketch L&ayer:", "0");
    // "1/8" is read as 0.125.
    w.type("Pro&jection Tolerance:", "1/8");
    // "UV" writes 0, while the sample's 1 showed as "XYZ".
    w.choose("Projection &Method:", "UV");
    w.press("Check &for Design Changes");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetReadSolidworks(&r), 1);
  ReadOptionsRecord expected = sample();
  expected.singlePartLayer = 2147483647;
  expected.sketchLayer = 0;
  expected.projectionTolerance = 0.125;
  expected.projectionMethod = 0;
  expected.checkForDesignChanges = 0;
  // OK writes each colour as its bare index: 0xABCD002D becomes 45, 0x0001000C becomes 12 and
  // 0xFFFF0003 becomes 3.
  expected.bodyColor = 45;
  expected.wireframeColor = 12;
  expected.sketchColor = 3;
  EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
  // Fields the dialog does not show keep their values.
  EXPECT_EQ(r.reserved72, 0x12345678);
  EXPECT_EQ(r.toolpathUpdateMode, 7);
}

TEST_F(ReadOptions, CancelAndRefusalsLeaveTheRecord) {
  struct Case {
    const char* label;
    const char* text;
    const char* title;
    const char* message;
  };
  const char* tolerance = "Enter a number between 0.0000 and 340282346638528859811704183484516925440.0000.";
  // -1 is below 0 and gets the range warning. 2147483648 does not fit an int32 at all and is a
  // stop error. Both tolerance fields refuse values outside their range with the same warning.
  const Case cases[] = {
      {"Single &Part Layer:", "-1", "WARNING", "Enter an integer between 0 and 2147483647."},
      {"Single Part Geometr&y Layer:", "2147483648", "STOP/ERROR", "Enter an integer."},
      {"Repair &Tolerance:", "-0.001", "WARNING", tolerance},
      {"Trim Bo&dy Edge:", "1e39", "WARNING", tolerance},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ReadOptionsRecord r = sample();
    // ui is shared by all cases; each call uses up its own window and message expectations.
    ui.expect(kCaption, [&c](Window& w) {
      w.type(c.label, c.text);
      w.press("OK");
      EXPECT_TRUE(w.isOpen());
      w.press("Cancel");
    });
    ui.expectMessage(c.title, c.message);
    EXPECT_EQ(KVAux_nGetReadSolidworks(&r), 0);
    const ReadOptionsRecord untouched = sample();
    // After the refusal and Cancel, the record matches a fresh sample byte for byte.
    EXPECT_EQ(std::memcmp(&r, &untouched, sizeof r), 0);
  }
  // A null record returns 0 and opens no window.
  EXPECT_EQ(KVAux_nGetReadSolidworks(nullptr), 0);
}

}  // namespace
}  // namespace kvaux::test
