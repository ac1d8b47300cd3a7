// The dimension style hub and the geometry, text and annotation dialogs its
// actions open, driven through their exports.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>

#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/app.h"
#include "platform/process_priority.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

class DimensionStyle : public ::testing::Test {
 protected:
  void SetUp() override {
    theApp().decimals = 8;
    // Units 0 shows lengths in inches, as LengthsShowTheUnitOfTheLibrary checks; SetUp runs again
    // for each test, so a test that changes the units does not affect the next one.
    theApp().units = 0;
  }
  UiDriver ui;
};

template <typename R>
bool sameBytes(const R& a, const R& b) {
  return std::memcmp(&a, &b, sizeof(R)) == 0;
}

// ---- Hub ------------------------------------------------------------------------

// A host action: the context is the code to run.
using Action = std::function<void()>;
// The single C callback for every entry: the context points at the Action to run, so each entry
// reaches its own lambda.
void runAction(void* context) { (*static_cast<Action*>(context))(); }

struct HostTable {
  // Collects the order in which the dialog calls the actions; the record holds pointers to these
  // members and the lambdas capture this, so the table must stay where it was built.
  std::vector<std::string> calls;
  Action style = [this] { calls.push_back("style"); };
  Action newStyle = [this] { calls.push_back("new"); };
  Action geometry = [this] { calls.push_back("geometry"); };
  Action text = [this] { calls.push_back("text"); };
  Action annotation = [this] { calls.push_back("annotation"); };
  // Only the first two entries carry labels; the geometry, text and annotation entries have none,
  // and the dialog gives their buttons the names &Geometry, &Text and &Annotation.
  DimStyleRecord record{{"Standard", runAction, &style},
                        {"&New Style", runAction, &newStyle},
                        {nullptr, runAction, &geometry},
                        {nullptr, runAction, &text},
                        {nullptr, runAction, &annotation}};
};

TEST_F(DimensionStyle, HubCallsEachActionWithItsContextAndShowsTheStyleTheActionMadeCurrent) {
  HostTable host;
  // Besides recording the call, this action changes the label, as a host would when it makes
  // another style current.
  host.style = [&host] {
    host.calls.push_back("style");
    host.record.style.label = "R&D";
  };
  ui.expect("Dimension Style", [](Window& w) {
    EXPECT_TRUE(w.isVisible("Style Name:"));
    w.press("Standard");
    // The hub reads the label again after the action returns and shows its '&' as text.
    EXPECT_TRUE(w.has("R&&D"));  // the name's '&' is shown, not a mnemonic
    w.press("&New Style");
    w.press("&Geometry");
    w.press("&Text");
    w.press("&Annotation");
    w.press("OK");
  });
  const DimStyleRecord before = host.record;
  EXPECT_EQ(KVAux_nDimStyle(&host.record), 1);
  EXPECT_EQ(host.calls, (std::vector<std::string>{"style", "new", "geometry", "text", "annotation"}));
  EXPECT_STREQ(host.record.style.label, "R&D");
  // With the label put back, the byte comparison shows nothing else in the record changed.
  host.record.style.label = before.style.label;
  EXPECT_TRUE(sameBytes(host.record, before));

  ui.expect("Dimension Style", [](Window& w) { w.press("Cancel"); });
  // Cancel returns 0.
  EXPECT_EQ(KVAux_nDimStyle(&host.record), 0);
}

TEST_F(DimensionStyle, HubWithoutNewActionHidesNewAndWithoutStyleNameKeepsItsText) {
  HostTable host;
  // A null label keeps the button's own "&Default Style" text, and a null action on the second
  // entry hides the New button under both captions.
  host.record.style.label = nullptr;
  host.record.newStyle.action = nullptr;
  ui.expect("Dimension Style", [](Window& w) {
    EXPECT_FALSE(w.isVisible("&New Style"));
    EXPECT_FALSE(w.isVisible("&New"));
    w.press("&Default Style");
    EXPECT_TRUE(w.isVisible("&Default Style"));
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nDimStyle(&host.record), 1);
  EXPECT_EQ(host.calls, std::vector<std::string>{"style"});
}

TEST_F(DimensionStyle, GeometryFromTheHubRunsOverItAtTheHubsPriority) {
  // The high priority is expected only for effective uid 0 (root); otherwise every check expects
  // it off.
  const bool raised = geteuid() == 0;
  HostTable host;
  DimGeomRecord geometry{};
  geometry.dimensionScale = 1;
  bool inside = false, afterInner = false;
  int innerResult = -1;
  QWidget* hubWindow = nullptr;
  // The geometry action opens the geometry dialog inside the hub's own action call.
  host.geometry = [&] {
    innerResult = KVAux_nDimGeom(&geometry);
    // Checks that the priority is still high after the nested dialog has returned, so the inner
    // call does not lower it.
    afterInner = platform::runsAtHighPriority();
  };
  ui.expect("Dimension Style", [&](Window& w) {
    hubWindow = w.widget();
    // Registered inside the hub's handler so that it applies to the nested dialog, whose parent
    // must be the hub window.
    ui.expect("KELVANE Dimension Style Geometry", [&](Window& sheet) {
      inside = platform::runsAtHighPriority();
      EXPECT_EQ(sheet.widget()->parentWidget(), hubWindow);
      sheet.type("&Dimension Scale:", "2.5");
      sheet.press("OK");
    });
    w.press("&Geometry");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nDimStyle(&host.record), 1);
  EXPECT_EQ(innerResult, 1);
  EXPECT_EQ(geometry.dimensionScale, 2.5);
  EXPECT_EQ(inside, raised);
  EXPECT_EQ(afterInner, raised);
  // Once the hub returns, the priority is back to normal in every case.
  EXPECT_FALSE(platform::runsAtHighPriority());
}

TEST_F(DimensionStyle, StandaloneDialogsLeaveThePriorityAlone) {
  // Starts true, so the check also fails if the handler never ran.
  bool during = true;
  DimAnnotationRecord r{};
  ui.expect("Dimension Style Annotation", [&](Window& w) {
    during = platform::runsAtHighPriority();
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nDimAnnotation(&r), 0);
  EXPECT_FALSE(during);
}

TEST_F(DimensionStyle, NullRecordsShowNothing) {
  // No dialog is expected: each export returns 0 for a null record without showing anything.
  EXPECT_EQ(KVAux_nDimStyle(nullptr), 0);
  EXPECT_EQ(KVAux_nDimGeom(nullptr), 0);
  EXPECT_EQ(KVAux_nDimText(nullptr), 0);
  EXPECT_EQ(KVAux_nDimAnnotation(nullptr), 0);
  EXPECT_EQ(KVAux_nGetCreateIsoCurve(nullptr), 0);
}

// ---- Geometry -------------------------------------------------------------------

DimGeomRecord sampleGeometry() {
  DimGeomRecord r{};
  r.dimensionScale = 1;
  r.leadLength = 0.25;
  // Colour mode 0 leaves the colour field disabled and mode 1 enables it, as
  // GeometryPagesFollowTheirRules checks on the two line pages.
  r.dimensionLineColorMode = 0;
  r.dimensionLineColor = 0x70003;  // stale upper bytes
  r.originGap = 0.0625;
  r.extension = 0.125;
  r.extensionLineColorMode = 1;
  r.extensionLineColor = 0x10004;
  r.drawArrowhead = 0;
  r.arrowHeight = 0.18;
  r.arrowWidth = 0.06;
  r.drawCenterMark = 0;
  r.markLength = 0.1;
  return r;
}

// The toggles change only the enabled states; Cancel returns 0 with every byte of the record as it
// was.
TEST_F(DimensionStyle, GeometryPagesFollowTheirRules) {
  DimGeomRecord r = sampleGeometry();
  ui.expect("KELVANE Dimension Style Geometry", [](Window& w) {
    w.press("Dimension Lines");
    EXPECT_FALSE(w.isEnabled("Colo&r:"));
    EXPECT_EQ(w.text("&Lead Length:"), "0.25000000");
    w.press("C&olor");
    EXPECT_TRUE(w.isEnabled("Colo&r:"));
    w.press("Extension Lines");
    EXPECT_TRUE(w.isEnabled("Colo&r:"));
    w.press("I&nherit");
    EXPECT_FALSE(w.isEnabled("Colo&r:"));
    w.press("Arrow Heads");
    EXPECT_FALSE(w.isEnabled("Arrow &Height:"));
    EXPECT_FALSE(w.isEnabled("Arrow &Width:"));
    w.press("&Draw Arrowhead");
    EXPECT_TRUE(w.isEnabled("Arrow &Height:"));
    EXPECT_TRUE(w.isEnabled("Arrow &Width:"));
    w.press("Center Mark");
    EXPECT_FALSE(w.isEnabled("&Mark Length:"));
    for (const char* choice : {"Mark", "Line"}) {
      w.choose("&Draw Center Mark:", choice);
      EXPECT_TRUE(w.isEnabled("&Mark Length:"));
    }
    w.choose("&Draw Center Mark:", "None");
    EXPECT_FALSE(w.isEnabled("&Mark Length:"));
    w.press("Cancel");
  });
  const DimGeomRecord before = r;
  EXPECT_EQ(KVAux_nDimGeom(&r), 0);
  EXPECT_TRUE(sameBytes(r, before));
}

// Only the upper bytes of the colours are dropped (0x70003 comes back as 3 and 0x10004 as 4);
// "1/4" is read as 0.25 and "Line" is stored as 2.
TEST_F(DimensionStyle, GeometryOkWritesExactlyTheFieldsWithColourIndexesZeroExtended) {
  DimGeomRecord r = sampleGeometry();
  ui.expect("KELVANE Dimension Style Geometry", [](Window& w) {
    w.type("&Dimension Scale:", "2");
    w.press("Dimension Lines");
    w.press("Force Line &Inside");
    w.press("Extension Lines");
    w.type("&Extension:", "1/4");
    w.press("Center Mark");
    w.choose("&Draw Center Mark:", "Line");
    w.press("OK");
  });
  DimGeomRecord expected = r;
  expected.dimensionScale = 2;
  expected.forceLineInside = 1;
  expected.extension = 0.25;
  expected.drawCenterMark = 2;
  expected.dimensionLineColor = 3;
  expected.extensionLineColor = 4;
  ASSERT_EQ(KVAux_nDimGeom(&r), 1);
  EXPECT_TRUE(sameBytes(r, expected));
}

TEST_F(DimensionStyle, LengthsShowTheUnitOfTheLibrary) {
  DimGeomRecord r = sampleGeometry();
  for (int units : {0, 1}) {
    // Units 0 labels lengths "in" and units 1 "mm"; the record is shown again for each unit and
    // the results are ignored.
    theApp().units = units;
    ui.expect("KELVANE Dimension Style Geometry", [units](Window& w) {
      w.press("Arrow Heads");
      EXPECT_TRUE(w.texts().contains(units ? "mm" : "in"));
      w.press("Cancel");
    });
    KVAux_nDimGeom(&r);
  }
}

// ---- Text -----------------------------------------------------------------------

// The host's font picker: C has no closures, so the test's picker is global.
std::function<int(char*)> gPicker;
// Passes the dialog's buffer to whichever lambda the current test put in gPicker.
int pickFont(char* buffer) { return gPicker(buffer); }

// Position 0 disables Vertical Gap and block spacing 0 disables Spacing; the font name pointer
// stays owned by the caller.
DimTextRecord sampleText(const char* font) {
  DimTextRecord r{};
  r.dimensionLineGap = 0.05;
  r.dimensionLinePosition = 0;
  r.verticalGap = 0.1;
  r.textHeight = 0.18;
  r.blockSpacing = 0;
  r.spacing = 0.2;
  r.textColorMode = 1;
  r.textColor = 0x50002;  // stale upper bytes
  r.fontName = font;
  r.pickFont = pickFont;
  return r;
}

TEST_F(DimensionStyle, TextRulesAndCopyBackStopBeforeTheFontFields) {
  DimTextRecord r = sampleText("Sans");
  gPicker = [](char* buffer) {
    std::strcpy(buffer, "Mono");
    return 1;
  };
  ui.expect("Dimension Style Text", [](Window& w) {
    EXPECT_FALSE(w.isEnabled("&Vertical Gap:"));
    EXPECT_FALSE(w.isEnabled("&Spacing:"));
    EXPECT_TRUE(w.isEnabled("Text Colo&r:"));
    w.choose("&Dimension Line:", "Above Dimension Line");
    EXPECT_TRUE(w.isEnabled("&Vertical Gap:"));
    w.choose("&Block Spacing:", "Yes");
    EXPECT_TRUE(w.isEnabled("&Spacing:"));
    w.press("I&nherit");
    EXPECT_FALSE(w.isEnabled("Text Colo&r:"));
    // The font button carries the current name, and a picker that returns 1 with "Mono" updates
    // the field, yet OK leaves fontName pointing at the host's "Sans".
    w.press("Sans");
    EXPECT_EQ(w.text("Text &Font:"), "Mono");
    w.press("OK");
  });
  DimTextRecord expected = r;
  expected.dimensionLinePosition = 1;
  expected.blockSpacing = 1;
  expected.textColorMode = 0;
  // As with the geometry colours, the stale upper bytes of 0x50002 are dropped and 2 is written.
  expected.textColor = 2;
  ASSERT_EQ(KVAux_nDimText(&r), 1);
  EXPECT_TRUE(sameBytes(r, expected));  // the font name pointer is the host's, unchanged
}

TEST_F(DimensionStyle, FontPickerGetsASeededTerminatedBufferAndMayDecline) {
  // 1,022 ASCII bytes and a two-byte character: the name is cut before it.
  const std::string longName = std::string(1022, 'F') + "é";
  std::string seen;
  // Records the seed it was given, overwrites the whole buffer with no terminator and declines by
  // returning 0; the dialog then keeps the old name.
  gPicker = [&seen](char* buffer) {
    seen = buffer;
    std::memset(buffer, 'X', KVAUX_FONT_NAME_BUFFER);  // no terminator
    return 0;
  };
  DimTextRecord r = sampleText(longName.c_str());
  ui.expect("Dimension Style Text", [&longName](Window& w) {
    w.press("Text &Font:");
    EXPECT_EQ(w.text("Text &Font:"), QString::fromStdString(longName));  // declined: unchanged
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nDimText(&r), 0);
  // The seed held only the 1,022 ASCII bytes, so the two-byte character was dropped rather than
  // split.
  EXPECT_EQ(seen, std::string(1022, 'F'));

  gPicker = [](char* buffer) {
    std::memset(buffer, 'Y', KVAUX_FONT_NAME_BUFFER);
    return 1;
  };
  ui.expect("Dimension Style Text", [](Window& w) {
    w.press("Text &Font:");
    // An unterminated buffer accepted with 1 is read as 1023 characters, not past the end of the
    // buffer.
    EXPECT_EQ(w.text("Text &Font:"), QString(1023, 'Y'));
    w.press("Cancel");
  });
  KVAux_nDimText(&r);
}

TEST_F(DimensionStyle, FontButtonShowsNamesAsTheyAreAndStaysInertWithoutAPicker) {
  DimTextRecord r = sampleText("R&D Sans");
  r.pickFont = nullptr;
  ui.expect("Dimension Style Text", [](Window& w) {
    // The '&' is shown literally, and with no picker the font button is disabled.
    EXPECT_EQ(w.text("Text &Font:"), "R&&D Sans");
    EXPECT_FALSE(w.isEnabled("Text &Font:"));
    w.press("Cancel");
  });
  KVAux_nDimText(&r);
  r.fontName = nullptr;
  ui.expect("Dimension Style Text", [](Window& w) {
    // A null font name shows an empty field.
    EXPECT_EQ(w.text("Text &Font:"), "");
    w.press("Cancel");
  });
  KVAux_nDimText(&r);
}

// ---- Annotation -----------------------------------------------------------------

TEST_F(DimensionStyle, AnnotationToleranceFieldsFollowTheToleranceMode) {
  struct Case {
    const char* mode;
    bool upper, lower, rest;
  };
  const Case cases[] = {{"None", false, false, false}, {"Symmetrical", true, false, true}, {"Deviation", true, true, true}};
  DimAnnotationRecord r{2, 0, 0, 0, 0, 0.1, 0.05, 1, 2, 0};
  ui.expect("Dimension Style Annotation", [&cases](Window& w) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.mode);
      // None disables every tolerance field, Symmetrical enables all but the lower one, and
      // Deviation enables them all.
      w.choose("&Tolerances:", c.mode);
      EXPECT_EQ(w.isEnabled("&Upper Tolerance:"), c.upper);
      EXPECT_EQ(w.isEnabled("&Lower Tolerance:"), c.lower);
      for (const char* label : {"Text &Height Factor:", "Tolerance &Precision:", "Vertical &Justification:"})
        EXPECT_EQ(w.isEnabled(label), c.rest) << label;
    }
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nDimAnnotation(&r), 1);
  // Deviation, the third mode, is stored as 2.
  EXPECT_EQ(r.tolerances, 2);
}

TEST_F(DimensionStyle, AnnotationRefusesPrecisionsBeyond32767) {
  DimAnnotationRecord r{2, 0, 0, 0, 0, 0.1, 0.05, 1, 2, 0};
  for (const char* label : {"&Dimension Precision:", "&Angle Precision:"}) {
    ui.expect("Dimension Style Annotation", [label](Window& w) {
      // 32768 is refused with a warning and the dialog stays open; 32767, the bound, is accepted.
      // The same record is reused, so both precisions end at 32767.
      w.type(label, "32768");
      w.press("OK");
      EXPECT_TRUE(w.isOpen());
      w.type(label, "32767");
      w.press("OK");
    });
    ui.expectMessage("WARNING", "Enter an integer between 0 and 32767.");
    ASSERT_EQ(KVAux_nDimAnnotation(&r), 1);
  }
  EXPECT_EQ(r.dimensionPrecision, 32767);
  EXPECT_EQ(r.anglePrecision, 32767);
}

TEST_F(DimensionStyle, AnnotationSampleFollowsTheFieldsAsTheyAreTyped) {
  DimAnnotationRecord r{2, 0, 0, 0, 0, 0.1, 0.05, 1, 2, 0};
  ui.expect("Dimension Style Annotation", [](Window& w) {
    // The sample text updates on each edit: precision 3 gives three places, a round-off of 0.5
    // rounds to 12.500, and the tolerance modes add the record's 0.1 and 0.05 in their two
    // formats.
    EXPECT_EQ(w.text("Sample:"), "12.35");
    w.type("&Dimension Precision:", "3");
    EXPECT_EQ(w.text("Sample:"), "12.346");
    w.type("&Closest Round Off:", "0.5");
    EXPECT_EQ(w.text("Sample:"), "12.500");
    w.type("&Closest Round Off:", "0");
    w.type("&Dimension Precision:", "2");
    w.choose("&Tolerances:", "Symmetrical");
    EXPECT_EQ(w.text("Sample:"), "12.35 ±0.10");
    w.choose("&Tolerances:", "Deviation");
    EXPECT_EQ(w.text("Sample:"), "12.35 +0.10/-0.05");
    w.press("Cancel");
  });
  // Cancel returns 0, whatever was typed.
  EXPECT_EQ(KVAux_nDimAnnotation(&r), 0);
}

}  // namespace
}  // namespace kvaux::test
