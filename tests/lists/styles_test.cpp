// The style exchange and the style name dialogs, through the exports.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <cstring>

#include "ui_driver.h"

namespace kvaux::test {
namespace {

// Control id of the style list in both dialogs. The driver finds rows and cells through it.
constexpr int kList = 1051;
// Column of the list that shows "Keep" or "Delete" for each style.
constexpr int kDeleteColumn = 1;

// SetUp and TearDown both call KVAux_nSetStylesFinal, so each test feeds its styles into an empty
// list and leaves none behind for the next test.
class Styles : public ::testing::Test {
 protected:
  void SetUp() override { KVAux_nSetStylesFinal(); }
  void TearDown() override { KVAux_nSetStylesFinal(); }

  // ASSERT_EQ inside this void helper only leaves the helper, so a refused style stops the rest of
  // the feed but not the test.
  static void feed(std::initializer_list<std::pair<const char*, int32_t>> styles) {
    for (const auto& [name, number] : styles) ASSERT_EQ(KVAux_nAddSetStyle(name, &number), 1);
  }
  // Returns the delete flag reported for a number, or -1 when KVAux_nGetDeletedStyle returns 0.
  // The tests read -1 as the number being absent from the list.
  static int deleted(int32_t number) {
    int32_t flag = -1;
    return KVAux_nGetDeletedStyle(&number, &flag) ? flag : -1;
  }
  UiDriver ui;
};

TEST_F(Styles, CurrentStyleAcceptsZeroOrAListedNumberAndEmptiesTheList) {
  feed({{"Thin", 3}, {"Bold", 8}});
  int32_t number = 8;
  // The script is queued here, and the dialog runs only when KVAux_nGetCurrentStyle is called
  // below. The preselected row follows the passed number 8.
  ui.expect("Styles", [&](Window& w) {
    EXPECT_EQ(w.text("Select &Style:"), "8");
    EXPECT_EQ(w.selectedRows(kList, 0), QStringList{"Bold"});
    w.clickRow(kList, "Thin");
    EXPECT_EQ(w.text("Select &Style:"), "3");
    w.type("Select &Style:", "5");
    // Queued before OK is pressed, because the press raises this box and the driver must answer
    // it. The number 5 is not in the list, so the dialog stays open.
    ui.expectMessage("Styles", "Style number does not exist.\nPlease select existing style.");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("Select &Style:", "0");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nGetCurrentStyle(&number), 1);
  EXPECT_EQ(number, 0);
  EXPECT_EQ(deleted(3), -1);  // emptied

  feed({{"Thin", 3}, {"Bold", 8}});
  ui.expect("Styles", [](Window& w) { w.doubleClickCell(kList, "Bold"); });
  EXPECT_EQ(KVAux_nGetCurrentStyle(&number), 1);
  EXPECT_EQ(number, 8);

  feed({{"Thin", 3}});
  // No script is queued. A null pointer returns 0, and the list fed just before is still emptied.
  EXPECT_EQ(KVAux_nGetCurrentStyle(nullptr), 0);
  EXPECT_EQ(deleted(3), -1);  // emptied in every case
}

TEST_F(Styles, DeleteFlagsByCellSwapAndRange) {
  feed({{"S4", 4}, {"S5", 5}, {"S6", 6}, {"S7", 7}, {"S8", 8}});
  ui.expect("Delete Styles", [&](Window& w) {
    EXPECT_EQ(w.column(kList, kDeleteColumn), (QStringList{"Keep", "Keep", "Keep", "Keep", "Keep"}));
    // Three swaps take every row Keep, Delete, Keep, Delete, so all five rows end as "Delete".
    w.press("S&wap All Delete");
    w.press("S&wap All Delete");
    w.press("S&wap All Delete");
    // Queued before the header click at the end of this script, which opens the range dialog. "To"
    // 4 is below "From" 5 and is refused with the warning queued next. Keeping 5 to 7 leaves S4
    // and S8 as "Delete", and the cell click then turns S8 back to "Keep".
    ui.expect("Range of Styles", [](Window& r) {
      EXPECT_TRUE(r.isChecked("&Delete"));
      r.press("&Keep");
      r.type("&From Style Number:", "5");
      r.type("&To Style Number:", "4");
      r.press("OK");
      EXPECT_TRUE(r.isOpen());  // "To" is bounded by "From"
      r.type("&To Style Number:", "7");
      r.press("OK");
    });
    ui.expectMessage("WARNING", "Enter an integer between 5 and 9999.");
    w.clickHeader(kList, kDeleteColumn);
    w.clickCell(kList, "S8", kDeleteColumn);
    EXPECT_EQ(w.column(kList, kDeleteColumn), (QStringList{"Delete", "Keep", "Keep", "Keep", "Keep"}));
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nAskDeleteStyles(), 1);
  EXPECT_EQ(deleted(4), 1);
  EXPECT_EQ(deleted(5), 0);
  EXPECT_EQ(deleted(8), 0);
  EXPECT_EQ(deleted(4), -1);  // drained
  // The queries above have drained the list, so this final call returns 0 and 6 is no longer
  // found.
  EXPECT_EQ(KVAux_nSetStylesFinal(), 0);
  EXPECT_EQ(deleted(6), -1);

  feed({{"S4", 4}});
  ui.expect("Delete Styles", [](Window& w) { w.press("Cancel"); });
  // Cancel gives 0 and, as with OK, no style is left to query.
  EXPECT_EQ(KVAux_nAskDeleteStyles(), 0);
  EXPECT_EQ(deleted(4), -1);  // Cancel empties the list
}

// The name field is limited in UTF-8 bytes, not characters. A reference number of 10000 is refused
// with the range warning, and 9999 is accepted.
TEST_F(Styles, NameDialogsBoundNamesInBytes) {
  char name[KVAUX_STYLE_NAME_SIZE] = "Dash";
  int32_t number = 12;
  ui.expect("Style", [](Window& w) {
    EXPECT_EQ(w.text("&Style Name:"), "Dash");
    w.type("&Style Name:", QString(20, QChar(0x00FC)));  // 2 bytes each: 15 fit
    w.type("&Reference Number:", "10000");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("&Reference Number:", "9999");
    w.press("OK");
  });
  // Queued after the dialog script but before the call, so it is pending when the OK press raises
  // it.
  ui.expectMessage("WARNING", "Enter an integer between 1 and 9999.");
  EXPECT_EQ(KVAux_nGetStyleNameRef(name, &number), 1);
  EXPECT_EQ(std::string(name), QString(15, QChar(0x00FC)).toStdString());
  EXPECT_EQ(number, 9999);

  ui.expect("Change Style Name", [](Window& w) {
    w.type("&Style Name:", "Dot");
    w.press("OK");
  });
  // OK copies the typed name into the caller's buffer and returns 1. At 125, Cancel returns 0 and
  // leaves the buffer as it was.
  EXPECT_EQ(KVAux_nChangeStyleName(name), 1);
  EXPECT_STREQ(name, "Dot");
  ui.expect("Change Style Name", [](Window& w) {
    w.type("&Style Name:", "Other");
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_nChangeStyleName(name), 0);
  EXPECT_STREQ(name, "Dot");
  // Null pointers give 0. No script is queued for them.
  EXPECT_EQ(KVAux_nChangeStyleName(nullptr), 0);
  EXPECT_EQ(KVAux_nGetStyleNameRef(name, nullptr), 0);
}

}  // namespace
}  // namespace kvaux::test
