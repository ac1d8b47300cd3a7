// The view dialogs through their exports, over real view records.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <climits>
#include <cstring>
#include <vector>

#include "ui_driver.h"

namespace kvaux::test {
namespace {

constexpr int kList = 1051;
// Column 0 shows the number, with "*" after a standard view's number. Columns 1 and 2 show the "V"
// and "C" marks of the current view and the construction view.
constexpr int kNumberColumn = 0, kViewMark = 1, kConstructionMark = 2;

// The record is zero-initialised and the copy is capped one byte short of the field, so the name
// stays terminated. The value 77 lets tests check that the export leaves this field unchanged.
ViewRecord view(int number, const char* name) {
  ViewRecord v{};
  v.initialNumber = number;
  v.number = number;
  std::strncpy(v.name, name, sizeof v.name - 1);
  v.reserved40 = 77;
  return v;
}

// Eight standard views and the user's views after them.
std::vector<ViewRecord> sampleViews(std::initializer_list<std::pair<int, const char*>> user, size_t capacity = 40) {
  std::vector<ViewRecord> views;
  const char* standard[] = {"Top", "Front", "Right", "Iso", "Bottom", "Back", "Left", "Dimetric"};
  for (int n = 1; n <= 8; ++n) views.push_back(view(n, standard[n - 1]));
  for (const auto& [n, name] : user) views.push_back(view(n, name));
  // Pads the vector with zeroed records up to the capacity passed to the export, leaving room for
  // views it appends.
  views.resize(capacity);
  return views;
}

// Holds the in/out arguments of KVAux_nGetSEViewEx. The count starts at eight standard views plus
// the user's views, and the capacity of 40 matches the vector. makeCurrent and makeConstruction
// start at -1, so the tests can see that the export writes them.
struct ViewsCall {
  std::vector<ViewRecord> views;
  int32_t count;
  int32_t capacity;
  int32_t current = 1, construction = 1, mode = 0;
  int32_t makeCurrent = -1, makeConstruction = -1, coordinates = 1;

  explicit ViewsCall(std::initializer_list<std::pair<int, const char*>> user)
      : views(sampleViews(user)), count(8 + static_cast<int32_t>(user.size())), capacity(40) {}
  // When noNew is 1, the dialog's New button is disabled (see the second run below).
  int run(int32_t noNew = 0) {
    return KVAux_nGetSEViewEx(&current, &construction, &mode, views.data(), &count, capacity, &makeCurrent,
                              &makeConstruction, &coordinates, noNew);
  }
};

class Views : public ::testing::Test {
 protected:
  UiDriver ui;
};

TEST_F(Views, GuardsRefuseWithoutADialog) {
  ViewsCall c({{9, "Side"}});
  struct Case {
    int32_t count;
    int32_t capacity;
  };
  // No script is queued, so each pair must return 0 without showing a dialog. The pairs are a
  // capacity of 19, a count of 21, a negative count, both values at INT32_MAX, and a negative
  // capacity.
  for (const Case& k : {Case{9, 19}, Case{21, 40}, Case{-1, 40}, Case{INT32_MAX, INT32_MAX}, Case{9, -40}}) {
    c.count = k.count;
    c.capacity = k.capacity;
    EXPECT_EQ(c.run(), 0) << k.count << " " << k.capacity;
  }
  // The export without the Ex suffix refuses a null current-view pointer.
  EXPECT_EQ(KVAux_nGetSEView(nullptr, &c.construction, &c.mode, c.views.data(), &c.count, 40, &c.makeCurrent,
                             &c.makeConstruction, &c.coordinates),
            0);
  int32_t number = 0;
  double angle = 0;
  const int32_t count = 9;
  // RotateView gives 0 for a null number pointer, a null angle pointer or a capacity of 17. A
  // capacity of 20 is accepted in the rotation test.
  EXPECT_EQ(KVAux_RotateView(c.views.data(), &count, 40, nullptr, &angle), 0);
  EXPECT_EQ(KVAux_RotateView(c.views.data(), &count, 40, &number, nullptr), 0);
  EXPECT_EQ(KVAux_RotateView(c.views.data(), &count, 17, &number, &angle), 0);
}

TEST_F(Views, NewProposesTheNextFreeNumberAndEndsTheDialog) {
  ViewsCall c({{9, "Side"}, {10, "Cut"}});
  ui.expect("Views", [&](Window& w) {
    EXPECT_EQ(w.cell(kList, "Top", kNumberColumn), "1*");
    EXPECT_EQ(w.cell(kList, "Side", kNumberColumn), "9");
    EXPECT_EQ(w.cell(kList, "Top", kViewMark), "V");
    EXPECT_EQ(w.cell(kList, "Top", kConstructionMark), "C");
    // Queued inside the Views script before New is pressed, because New opens this dialog. Numbers
    // 9 and 10 are taken, so 11 is proposed. The number 5 is refused as a standard view and 10 as
    // an existing view, in the order of the two messages queued below.
    ui.expect("Create View", [&](Window& d) {
      EXPECT_EQ(d.text("&Reference Number:"), "11");
      EXPECT_FALSE(d.isChecked("Change current view to this new view"));
      EXPECT_TRUE(d.isChecked("Change current CView to this new view"));
      EXPECT_TRUE(d.isChecked("View Coord"));
      d.type("&View Name:", QString::fromUtf8("Schrägansicht"));
      d.type("&Reference Number:", "5");
      d.press("&OK");
      d.type("&Reference Number:", "10");
      d.press("&OK");
      EXPECT_TRUE(d.isOpen());
      d.type("&Reference Number:", "12");
      d.type("Work &Offset:", "3");
      // Checks the current-view box, which starts unchecked. The construction box was already
      // checked, so both outputs become 1. "World Coord" makes coordinates 0.
      d.press("Change current view to this new view");
      d.press("World Coord");
      d.press("&OK");
    });
    ui.expectMessage("STOP/ERROR", "View reference number of a Standard View not allowed.");
    ui.expectMessage("STOP/ERROR", "View with reference number already exists.");
    w.press("&New");
  });
  // The new view is appended at index 10 and the count goes from 10 to 11. Its isNew and changed
  // flags are set, and the user view at index 8 keeps its reserved value.
  ASSERT_EQ(c.run(), 1);
  ASSERT_EQ(c.count, 11);
  const ViewRecord& made = c.views[10];
  EXPECT_EQ(made.initialNumber, 12);
  EXPECT_EQ(made.number, 12);
  EXPECT_STREQ(made.name, "Schrägansicht");
  EXPECT_EQ(made.isNew, 1);
  EXPECT_EQ(made.changed, 1);
  EXPECT_EQ(made.workOffset, 3);
  EXPECT_EQ(made.reserved36, 0);
  EXPECT_EQ(c.makeCurrent, 1);
  EXPECT_EQ(c.makeConstruction, 1);
  EXPECT_EQ(c.coordinates, 0);
  EXPECT_EQ(c.views[8].reserved40, 77);  // kept

  // With noNew set, the New button is disabled, and Cancel returns 0.
  ui.expect("Views", [](Window& w) {
    EXPECT_FALSE(w.isEnabled("&New"));
    w.press("Cancel");
  });
  EXPECT_EQ(c.run(1), 0);
}

TEST_F(Views, DeleteRenameAndNumberEditsKeepStandardViews) {
  ViewsCall c({{9, "Side"}, {10, "Cut"}});
  // The current view is 9, so the current view follows the renumbering of that row below.
  c.current = 9;
  ui.expect("Views", [&](Window& w) {
    w.clickRow(kList, "Top");
    w.clickRow(kList, "Cut", Qt::ControlModifier);
    w.press("Delete");
    EXPECT_EQ(w.column(kList, 3).size(), 9);  // "Top" is a standard view: kept
    w.clickRow(kList, "Side");
    ui.expect("Change View Name", [](Window& d) {
      d.type("&View Name:", "Front elevation from the left!");  // 30 characters
      d.press("OK");
    });
    w.press("&Rename");
    ui.expectMessage("STOP/ERROR", "View reference number of a Standard View not allowed.");
    // The edit to 5 raises the queued standard-view message and leaves the row at 9. The edit to
    // 12 renumbers the row, and "Current View" then shows 12.
    w.editCell(kList, "9", kNumberColumn, "5");
    w.editCell(kList, "9", kNumberColumn, "12");
    EXPECT_EQ(w.text("Curren&t View:"), "12");
    EXPECT_EQ(w.cell(kList, "12", kViewMark), "V");
    EXPECT_TRUE(w.isEnabled("&Rename"));
    w.clickRow(kList, "12");
    w.press("Delete");
    EXPECT_FALSE(w.isEnabled("Delete"));  // eight views left
    EXPECT_FALSE(w.isEnabled("&Rename"));
    w.press("OK");
  });
  ASSERT_EQ(c.run(), 1);
  // Deleted views stay in the array with their deleted flag set, so the count stays 10. The
  // renamed view keeps initialNumber 9 while number becomes 12.
  EXPECT_EQ(c.count, 10);
  EXPECT_EQ(c.current, 12);
  const ViewRecord& side = c.views[8];
  EXPECT_STREQ(side.name, "Front elevation from the left");  // 29 bytes
  EXPECT_EQ(side.initialNumber, 9);
  EXPECT_EQ(side.number, 12);
  EXPECT_EQ(side.changed, 1);
  EXPECT_EQ(side.deleted, 1);
  EXPECT_EQ(c.views[9].deleted, 1);
  EXPECT_EQ(c.views[0].deleted, 0);
}

TEST_F(Views, ConstructionModeAndDoubleClick) {
  ViewsCall c({{9, "Side"}});
  // Mode 1 puts the focus on the construction field, so the double-click sets the construction
  // view to 9 and leaves the current view at 1.
  c.mode = 1;
  ui.expect("Views", [&](Window& w) {
    EXPECT_EQ(w.focus(), w.find("C&onstruction View:"));
    w.doubleClickCell(kList, "Side", 3);
  });
  ASSERT_EQ(c.run(), 1);
  EXPECT_EQ(c.construction, 9);
  EXPECT_EQ(c.current, 1);
}

TEST_F(Views, RotationReturnsTheChosenViewAndAngle) {
  const std::vector<ViewRecord> views = sampleViews({{9, "Side"}});
  const int32_t count = 9;
  int32_t number = -1;
  double angle = -1;
  // The 400 typed first is refused with the warning queued below. The bound accepts exactly
  // -360.00001, which is returned together with the number of the clicked view.
  ui.expect("Create View Rotation", [](Window& w) {
    EXPECT_EQ(w.selectedRows(1559, 1), QStringList{"Top"});
    EXPECT_TRUE(w.isEnabled("OK"));
    w.type("&Enter Rotation Angle(ccw):", "400");
    w.press("OK");
    w.type("&Enter Rotation Angle(ccw):", "-360.00001");
    w.clickRow(1559, "Side");
    w.press("OK");
  });
  ui.expectMessage("WARNING", "Enter a number between -360.00001000 and 360.00001000.");
  EXPECT_EQ(KVAux_RotateView(views.data(), &count, 20, &number, &angle), 1);
  EXPECT_EQ(number, 9);
  EXPECT_DOUBLE_EQ(angle, -360.00001);
}

TEST_F(Views, NameDialogs) {
  char name[KVAUX_VIEW_NAME_BUFFER_SIZE] = "Plan";
  int32_t number = 20;
  ui.expect("View", [](Window& w) {
    EXPECT_EQ(w.text("&View Name:"), "Plan");
    EXPECT_EQ(w.text("&Reference Number:"), "20");
    w.type("&View Name:", "Elevation");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetViewNameRef(name, &number), 1);
  EXPECT_STREQ(name, "Elevation");

  // The offset goes in as -1, but the dialog shows 0 and writes 0 back. makeCurrent and
  // makeConstruction start at 0, and the test does not check them after OK.
  int32_t offset = -1, makeCurrent = 0, makeConstruction = 0, coordinates = 1;
  ui.expect("Create View", [](Window& w) {
    EXPECT_EQ(w.text("Work &Offset:"), "0");
    EXPECT_TRUE(w.isChecked("View Coord"));
    w.type("&Reference Number:", "44");
    w.press("&OK");
  });
  EXPECT_EQ(KVAux_nGetNewViewChangeTo(name, &number, &offset, &makeCurrent, &makeConstruction, &coordinates), 1);
  EXPECT_EQ(number, 44);
  EXPECT_EQ(offset, 0);
  EXPECT_EQ(KVAux_nChangeViewName(nullptr), 0);
}

}  // namespace
}  // namespace kvaux::test
