// "Create Curve" through its export: the page by curve type, the type of the
// page active at OK, the two rest pages, the flow rules and the ranges.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QLineEdit>
#include <QTabWidget>

#include <cstring>

#include "frame/app.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

class CreateCurve : public ::testing::Test {
 protected:
  // Sets eight decimals before each test; the expected field texts such as "0.00250000" and the
  // range messages with eight places depend on it.
  void SetUp() override { theApp().decimals = 8; }
  UiDriver ui;
};

// Starts from a zeroed record and fills the tolerances, angles and counts with values inside the
// ranges checked below, so OK is accepted unless a test types something else.
CreateIsoCurveRecord sample(int type) {
  CreateIsoCurveRecord r{};
  r.curveType = type;
  r.flowType = 0;
  r.flowIncrement = 0.1;
  r.splineCount = 5;
  r.steepMinimumAngle = 0;
  r.steepMaximumAngle = 45;
  r.gridTolerance = 0.01;
  r.steepOverlap = 0.1;
  r.steepStockToLeave = 0;
  r.steepSurfaceTolerance = 0.001;
  r.pencilSurfaceTolerance = 0.001;
  r.pencilCurveTolerance = 0.001;
  r.pencilThresholdAngle = 30;
  r.modelResolution = 0.005;
  r.comparisonTolerance = 0.001;
  r.restSurfaceTolerance = 0.001;
  return r;
}

QString activePage(Window& w) {
  // Reads the caption of the current tab of the first QTabWidget under the dialog, which is the
  // page the dialog has open.
  auto* tabs = w.widget()->findChild<QTabWidget*>();
  return tabs->tabText(tabs->currentIndex());
}

// The value field beside "C&ustom", in the same row as the radio buttons.
QLineEdit* resolutionField(Window& w) {
  // Goes up two levels from the Custom radio button to the row holding the buttons, then takes the
  // first QLineEdit that is a direct child of that row, or nullptr if the row has none.
  QWidget* row = w.find("C&ustom")->parentWidget()->parentWidget();
  return row->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

TEST_F(CreateCurve, OpensOnThePageOfTheCurveTypeAndReturnsThePageActiveAtOk) {
  const struct {
    int type;
    const char* page;
  } cases[] = {{0, "Boundary Curves"}, {1, "Flow Curves"},  {2, "Rest Curves"}, {3, "Steep/Shallow Curves"},
               {4, "Pencil Curves"},   {9, "Boundary Curves"}, {-1, "Boundary Curves"}};
  // The curveType expected back for each case: types 9 and -1 lie outside 0-4, open on Boundary
  // Curves and come back as 0, because OK reports the page shown rather than the value passed in.
  const int typeOfPage[] = {0, 1, 2, 3, 4, 0, 0};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].type);
    CreateIsoCurveRecord r = sample(cases[i].type);
    ui.expect("Create Curve", [&](Window& w) {
      EXPECT_EQ(activePage(w), cases[i].page);
      w.press("OK");
    });
    // OK returns 1 and rewrites curveType from the page that is active at that moment.
    ASSERT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
    EXPECT_EQ(r.curveType, typeOfPage[i]);
  }

  // Opened as type 3 (Steep/Shallow) and switched to the Pencil tab before OK, the record comes
  // back as type 4.
  CreateIsoCurveRecord r = sample(3);
  ui.expect("Create Curve", [](Window& w) {
    w.press("Pencil Curves");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
  EXPECT_EQ(r.curveType, 4);

  ui.expect("Create Curve", [](Window& w) {
    w.press("Flow Curves");
    w.press("Cancel");
  });
  // Snapshot taken before the call; the memcmp afterwards shows that Cancel writes no byte, even
  // though another tab was chosen.
  const CreateIsoCurveRecord before = r;
  EXPECT_EQ(KVAux_nGetCreateIsoCurve(&r), 0);
  EXPECT_EQ(std::memcmp(&r, &before, sizeof r), 0);
}

TEST_F(CreateCurve, FlowRulesFollowTheFlowType) {
  const struct {
    const char* type;
    bool increment, splines, project;
  } cases[] = {{"Single", false, false, true},
               {"Increment Length", true, false, false},
               {"Number Of Splines", false, true, false},
               {"Edges", false, false, false},
               {"knot Lines", false, false, false}};
  CreateIsoCurveRecord r = sample(1);
  // Type 3 is the fourth entry in the order of the cases (Edges), so all three fields start
  // disabled before any choice is made.
  r.flowType = 3;
  ui.expect("Create Curve", [&cases](Window& w) {
    EXPECT_FALSE(w.isEnabled("&Increment:"));
    EXPECT_FALSE(w.isEnabled("&Number Of Splines:"));
    EXPECT_FALSE(w.isEnabled("&Project Direction:"));
    for (const auto& c : cases) {
      SCOPED_TRACE(c.type);
      w.choose("&Flow Type:", c.type);
      EXPECT_EQ(w.isEnabled("&Increment:"), c.increment);
      EXPECT_EQ(w.isEnabled("&Number Of Splines:"), c.splines);
      EXPECT_EQ(w.isEnabled("&Project Direction:"), c.project);
    }
    w.choose("&Flow Type:", "Number Of Splines");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
  // Number Of Splines is the third entry and is stored as 2, the entry's index.
  EXPECT_EQ(r.flowType, 2);
}

TEST_F(CreateCurve, ModelVariantChoosesTheLevelOrCustomAndClicksSetTheValue) {
  CreateIsoCurveRecord r = sample(2);
  // 0.0025 matches no level, so Custom starts checked with the field editable and showing the
  // value at eight decimals.
  r.modelResolution = 0.0025;
  ui.expect("Create Curve", [](Window& w) {
    EXPECT_TRUE(w.isVisible("Surface &Normal"));
    EXPECT_TRUE(w.isChecked("C&ustom"));
    QLineEdit* field = resolutionField(w);
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_EQ(field->text(), "0.00250000");
    w.press("&Low");
    EXPECT_TRUE(field->isReadOnly());
    EXPECT_EQ(field->text(), "0.00500000");
    // Going back to Custom makes the field editable again but shows 0.003, neither the 0.0025
    // first shown nor the 0.005 of Low.
    w.press("C&ustom");
    EXPECT_FALSE(field->isReadOnly());
    EXPECT_EQ(field->text(), "0.00300000");
    w.press("&High");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
  EXPECT_EQ(r.modelResolution, 0.001);

  // A value loaded from the record checks the level it matches; 0.002 + 5e-9 still checks Medium,
  // so a difference below the eighth decimal counts as a match.
  for (const auto& [value, button] : {std::pair{0.005, "&Low"}, {0.002 + 5e-9, "&Medium"}, {0.001, "&High"}}) {
    r.modelResolution = value;
    ui.expect("Create Curve", [button = button](Window& w) {
      EXPECT_TRUE(w.isChecked(button));
      EXPECT_TRUE(resolutionField(w)->isReadOnly());
      w.press("Cancel");
    });
    // The result of the cancelled call is not checked; only the expectations inside the handler
    // matter.
    KVAux_nGetCreateIsoCurve(&r);
  }
}

TEST_F(CreateCurve, ResolutionVariantResetsUnmatchedValuesToAutomatic) {
  CreateIsoCurveRecord r = sample(2);
  // With restVariant 1 the Surface Normal choice is absent, and the unmatched 0.0025 falls back to
  // Automatic, which OK stores as 0.003.
  r.restVariant = 1;
  r.modelResolution = 0.0025;
  ui.expect("Create Curve", [](Window& w) {
    EXPECT_FALSE(w.has("Surface &Normal"));
    EXPECT_TRUE(w.isChecked("&Automatic"));
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
  EXPECT_EQ(r.modelResolution, 0.003);
  EXPECT_EQ(r.restVariant, 1);

  // 0.005 matches Coarse; pressing Fine then stores 0.001.
  r.modelResolution = 0.005;
  ui.expect("Create Curve", [](Window& w) {
    EXPECT_TRUE(w.isChecked("&Coarse"));
    w.press("&Fine");
    w.press("OK");
  });
  ASSERT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
  EXPECT_EQ(r.modelResolution, 0.001);
}

TEST_F(CreateCurve, ARadioClickStopsAtAFieldThatDoesNotRead) {
  CreateIsoCurveRecord r = sample(2);
  r.modelResolution = 0.002;
  ui.expect("Create Curve", [](Window& w) {
    // "1/0x" does not read as a number, so the next radio click is refused: Medium stays checked,
    // focus moves to Overlap and the resolution field keeps 0.002.
    w.type("&Overlap:", "1/0x");
    w.press("&Low");
    EXPECT_TRUE(w.isChecked("&Medium"));
    EXPECT_EQ(w.focus(), w.find("&Overlap:"));
    EXPECT_EQ(resolutionField(w)->text(), "0.00200000");
    w.type("&Overlap:", "0.5");
    w.press("&Low");
    w.press("OK");
  });
  // Registered before the call that runs the dialog, for the "Enter a number." error that the
  // failed read shows.
  ui.expectMessage("STOP/ERROR", "Enter a number.");
  ASSERT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
  EXPECT_EQ(r.modelResolution, 0.005);
  EXPECT_EQ(r.restOverlap, 0.5);
}

TEST_F(CreateCurve, FieldsAreCheckedAgainstTheirRangesAtTheBounds) {
  const struct {
    int type;
    const char* label;
    const char* bad;
    const char* good;
    const char* message;
  } cases[] = {
      {3, "&Stock To Leave:", "150", "100", "Enter a number between 0.00000000 and 100.00000000."},
      {3, "&OverLap:", "-0.001", "0", "Enter a number between 0.00000000 and 100.00000000."},
      {3, "&Grid Tolerance:", "0", "0.00000001", "Enter a number between 0.00000001 and 100.00000000."},
      {3, "Ma&ximum Angle:", "90.5", "90", "Enter a number between 0.00000000 and 90.00000000."},
      {4, "Threshold &Angle:", "-1", "0", "Enter a number between 0.00000000 and 90.00000000."},
      {4, "&Curve Tolerance:", "100.1", "100", "Enter a number between 0.00000001 and 100.00000000."},
      {1, "&Number Of Splines:", "0", "32767", "Enter an integer between 1 and 32767."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    CreateIsoCurveRecord r = sample(c.type);
    // Flow type 2 (Number Of Splines) enables the splines field that the last case types into.
    r.flowType = 2;
    ui.expect("Create Curve", [&c](Window& w) {
      // Each bad value lies just past a bound and each good one sits on it; OK with the bad value
      // keeps the dialog open and puts focus on the field.
      w.type(c.label, c.bad);
      w.press("OK");
      EXPECT_TRUE(w.isOpen());
      EXPECT_EQ(w.focus(), w.find(c.label));
      w.type(c.label, c.good);
      w.press("OK");
    });
    ui.expectMessage("WARNING", c.message);
    EXPECT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
  }
}

TEST_F(CreateCurve, OkWritesEveryPageIntoItsPackedField) {
  CreateIsoCurveRecord r = sample(0);
  ui.expect("Create Curve", [](Window& w) {
    w.press("Segment Picked");
    w.press("Broken Into Multiple");
    w.press("Flow Curves");
    w.choose("&Flow Type:", "Increment Length");
    w.type("&Increment:", "0.2");
    w.choose("&Direction:", "Both");
    w.press("Rest Curves");
    w.press("Machine A&xis");
    w.press("&Very Smooth");
    w.type("&Surface:", "0.002");
    w.press("Final Offset Curves");
    w.press("Steep/Shallow Curves");
    w.type("&Minimum Angle:", "10");
    w.press("Pencil Curves");
    w.type("&Stock To Leave:", "0.01");
    // Back on Boundary Curves before OK, so curveType stays 0, as in the sample.
    w.press("Boundary Curves");
    w.press("OK");
  });
  // Starts from the record as it was before the call, so the memcmp shows that OK writes the
  // listed fields of every page and no other byte.
  CreateIsoCurveRecord expected = r;
  expected.boundaryChoice = 2;
  expected.creationChoice = 1;
  expected.flowType = 1;
  expected.flowIncrement = 0.2;
  expected.flowDirection = 2;
  expected.compareAlong = 1;
  expected.curveSmoothness = 2;
  expected.restSurfaceTolerance = 0.002;
  expected.saveFinalOffsetCurves = 1;
  expected.steepMinimumAngle = 10;
  expected.pencilStockToLeave = 0.01;
  ASSERT_EQ(KVAux_nGetCreateIsoCurve(&r), 1);
  EXPECT_EQ(std::memcmp(&r, &expected, sizeof r), 0);
}

}  // namespace
}  // namespace kvaux::test
