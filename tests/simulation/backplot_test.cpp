// "Backplot Settings" through its export: the field's two modes, the tool
// list and the dialog kept for the process.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QWidget>

#include <memory>

#include "simulation/backplot_dlg.h"
#include "ui_driver.h"

// Entries compare by what the host reads.
static bool operator==(const BackplotToolEntry& a, const BackplotToolEntry& b) {
  // Only these two members take part, so expectSame's tools comparison ignores anything else an
  // entry holds.
  return a.checked == b.checked && a.description == b.description;
}

namespace kvaux::test {
namespace {

using simulation::CBackplotDialog;

// Each field is checked on its own, so a failure names the field that changed; tools go through
// the operator above.
void expectSame(const BackplotSettingsRecord& a, const BackplotSettingsRecord& b) {
  EXPECT_EQ(a.clearAfterOperation, b.clearAfterOperation);
  EXPECT_EQ(a.clearAfterToolChange, b.clearAfterToolChange);
  EXPECT_EQ(a.clearAfterDepthChange, b.clearAfterDepthChange);
  EXPECT_EQ(a.show, b.show);
  EXPECT_EQ(a.shownLength, b.shownLength);
  EXPECT_EQ(a.hostValue1, b.hostValue1);
  EXPECT_EQ(a.hostValue2, b.hostValue2);
  EXPECT_EQ(a.metric, b.metric);
  EXPECT_TRUE(a.tools == b.tools);
  EXPECT_EQ(a.toolNumbers, b.toolNumbers);
  EXPECT_EQ(a.hostFlag, b.hostFlag);
  EXPECT_EQ(a.hiddenTranslucent, b.hiddenTranslucent);
  EXPECT_EQ(a.totalLength, b.totalLength);
  EXPECT_EQ(a.shownPercent, b.shownPercent);
  EXPECT_EQ(a.percentMode, b.percentMode);
  EXPECT_EQ(a.ownerWindow, b.ownerWindow);
}

// These numbers are the ones the field cases trace: 10 percent of totalLength 200 is a length of
// 20, and 25 percent is 50. The host values and flag are expected back unchanged after OK.
BackplotSettingsRecord sample() {
  BackplotSettingsRecord r;
  r.totalLength = 200;
  r.shownPercent = 10;
  r.shownLength = 7;
  r.hostValue1 = 2.5f;
  r.hostValue2 = 0.75f;
  r.hostFlag = 0;
  r.tools = {{1, "FLAT 0.5"}, {0, "BALL 0.25"}, {1, "DRILL 0.125"}};
  r.toolNumbers = {3, 7, 12};
  return r;
}

QString field(Window& w) { return w.text(CBackplotDialog::IDC_TRAILING_VALUE); }

// Collects the visible text of each tool row in order; the control found by this id is cast to a
// list widget.
QStringList rows(Window& w) {
  QStringList out;
  auto* list = qobject_cast<QListWidget*>(w.find(CBackplotDialog::IDC_TOOL_LIST));
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// The handler given to ui.expect acts on the "Backplot Settings" window while the following
// KVAux_GetBackplotSettings call runs.
class Backplot : public ::testing::Test {
 protected:
  UiDriver ui;
};

// No handler is registered here, so a null record must give 0 without showing a window.
TEST_F(Backplot, NullRecordShowsNothing) { EXPECT_EQ(KVAux_GetBackplotSettings(nullptr), 0); }

TEST_F(Backplot, ShowsItsTextsAndTheLengthUnitOfTheRecord) {
  // The record's metric flag picks the unit label: 1 must show the mm text and never the inch
  // text, and 0 the reverse.
  for (int metric : {0, 1}) {
    BackplotSettingsRecord r = sample();
    r.metric = metric;
    ui.expect("Backplot Settings", [metric](Window& w) {
      const QStringList texts = w.texts();
      for (const char* t : {"Clear Tool Path Geometry", "After Each Operation", "After Each Tool Change",
                            "After Each Z-Depth Change (Roughing Only)", "Show", "Percent of Total Toolpath Length",
                            "Display Hidden Toolpath as Translucent", "Display by Tool", "Tool Description",
                            "Tool Num", "Order"})
        EXPECT_TRUE(w.has(t)) << t;
      EXPECT_TRUE(w.has(metric ? "mm of Trailing Path" : "Inches of Trailing Path"));
      EXPECT_FALSE(w.has(metric ? "Inches of Trailing Path" : "mm of Trailing Path"));
      w.press("Cancel");
    });
    // Leaving through Cancel makes the call return 0.
    EXPECT_EQ(KVAux_GetBackplotSettings(&r), 0);
  }
}

// The field: what it shows at start, after radio switches and typing, and
// what OK stores.
struct FieldCase {
  const char* name;
  // 1 starts in percent mode and the field shows shownPercent; 0 starts in length mode and it
  // shows shownLength.
  uint8_t percentMode;
  std::vector<const char*> steps;  // "%" or "len": a radio click; otherwise typed text
  const char* shown;               // the field before OK
  // The stored values are read from the record after OK, so they show how the dialog derives one
  // value from the other.
  uint8_t storedMode;
  float storedPercent;
  float storedLength;
};

TEST_F(Backplot, FieldFollowsModeSwitchesTypingAndCorrections) {
  // In percent mode a typed 150 is cut to 100 and shown as "100.0", and the stored length becomes
  // 100% of 200, so 200. A negative value becomes 0 in either mode. Length has no upper limit.
  // Length mode leaves shownPercent at the sample's 10. The start value is padded ("  10.00"), a
  // value shown after a switch has two decimals, and text typed after the last switch stays as
  // typed ("35").
  const FieldCase cases[] = {
      {"percent at start", 1, {}, "  10.00", 1, 10, 20},
      {"length at start", 0, {}, "  7.00", 0, 10, 7},
      {"percent above 100", 1, {"150"}, "100.0", 1, 100, 200},
      {"negative percent", 1, {"-4"}, "0.0", 1, 0, 0},
      {"negative length", 0, {"-4"}, "0.0", 0, 10, 0},
      {"length may exceed 100", 0, {"150"}, "150", 0, 10, 150},
      {"to length shows the kept length", 1, {"len"}, "20.00", 0, 10, 20},
      {"to percent shows the kept percent", 0, {"%"}, "10.00", 1, 10, 20},
      {"typed percent kept across a switch", 1, {"25", "len", "%"}, "25.00", 1, 25, 50},
      {"typed length kept across a switch", 0, {"33", "%", "len"}, "33.00", 0, 10, 33},
      {"length typed after a switch", 1, {"len", "35"}, "35", 0, 10, 35},
      {"percent correction after a switch", 0, {"%", "101"}, "100.0", 1, 100, 200},
  };
  // Each case starts from a new sample record, so no case sees another's stored values.
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    BackplotSettingsRecord r = sample();
    r.percentMode = c.percentMode;
    // c is captured by reference; the handler runs during the call below, while c is still alive.
    ui.expect("Backplot Settings", [&c](Window& w) {
      for (const char* step : c.steps) {
        if (QString(step) == "%")
          w.press("Percent of Total Toolpath Length");
        else if (QString(step) == "len")
          w.press("Inches of Trailing Path");
        else
          w.type(CBackplotDialog::IDC_TRAILING_VALUE, step);
      }
      // The field is checked before OK, so corrections made on typing or switching must already be
      // visible.
      EXPECT_EQ(field(w), c.shown);
      w.press("OK");
    });
    EXPECT_EQ(KVAux_GetBackplotSettings(&r), 1);
    EXPECT_EQ(r.percentMode, c.storedMode);
    EXPECT_FLOAT_EQ(r.shownPercent, c.storedPercent);
    EXPECT_FLOAT_EQ(r.shownLength, c.storedLength);
  }
}

// "1,5" is not a number: OK must leave the window open, and a switch to length must be refused.
// The radio stays on percent and the field keeps the typed text.
TEST_F(Backplot, TextThatIsNoNumberIsRefusedAndCancelKeepsTheRecord) {
  BackplotSettingsRecord r = sample();
  const BackplotSettingsRecord before = r;
  ui.expect("Backplot Settings", [](Window& w) {
    w.type(CBackplotDialog::IDC_TRAILING_VALUE, "1,5");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.press("Inches of Trailing Path");
    EXPECT_TRUE(w.isChecked("Percent of Total Toolpath Length"));
    EXPECT_EQ(field(w), "1,5");
    w.press("After Each Operation");
    w.press("Cancel");
  });
  // One error message for the refused OK and one for the refused switch.
  ui.expectMessage("STOP/ERROR", "Enter a number.");
  ui.expectMessage("STOP/ERROR", "Enter a number.");
  // Cancel after a box was toggled returns 0 and must leave every field of the record unchanged.
  EXPECT_EQ(KVAux_GetBackplotSettings(&r), 0);
  expectSame(r, before);
}

// The expected values assume the sample's flags start at zero. Each pressed box then reads 1, and
// the untouched tool-change box reads 0.
TEST_F(Backplot, OkWritesTheChecksAndCarriesTheHostValues) {
  BackplotSettingsRecord r = sample();
  ui.expect("Backplot Settings", [](Window& w) {
    for (const char* box : {"After Each Operation", "After Each Z-Depth Change (Roughing Only)",
                            "Display Hidden Toolpath as Translucent"})
      w.press(box);
    w.press(CBackplotDialog::IDC_SHOW);
    w.press("OK");
  });
  EXPECT_EQ(KVAux_GetBackplotSettings(&r), 1);
  EXPECT_EQ(r.clearAfterOperation, 1);
  EXPECT_EQ(r.clearAfterToolChange, 0);
  EXPECT_EQ(r.clearAfterDepthChange, 1);
  EXPECT_EQ(r.show, 1);
  EXPECT_EQ(r.hiddenTranslucent, 1);
  EXPECT_EQ(r.hostValue1, 2.5f);
  EXPECT_EQ(r.hostValue2, 0.75f);
  EXPECT_EQ(r.hostFlag, 0);
}

// Each row holds the order (counting from 1), the tool number and the description in fixed-width
// columns. The sample's second entry is unchecked, so row 1 starts unchecked. Unchecking row 0 and
// checking row 1 gives {0, 1, 1}.
TEST_F(Backplot, ToolRowsShowOrderNumberAndDescriptionAndTheirChecksGoBack) {
  BackplotSettingsRecord r = sample();
  ui.expect("Backplot Settings", [](Window& w) {
    EXPECT_EQ(rows(w), QStringList({"          1            3                    FLAT 0.5",
                                    "          2            7                    BALL 0.25",
                                    "          3           12                    DRILL 0.125"}));
    auto* list = qobject_cast<QListWidget*>(w.find(CBackplotDialog::IDC_TOOL_LIST));
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    list->item(0)->setCheckState(Qt::Unchecked);
    list->item(1)->setCheckState(Qt::Checked);
    w.press("OK");
  });
  EXPECT_EQ(KVAux_GetBackplotSettings(&r), 1);
  std::vector<int> checked;
  for (const auto& e : r.tools) checked.push_back(e.checked);
  EXPECT_EQ(checked, (std::vector<int>{0, 1, 1}));
}

// There are five entries but only two numbers. So rows go to FLAT and BALL, the first two
// descriptions, and DRILL gets no row. Unchecking the FLAT row clears both FLAT entries (0 and 2).
// The BALL entries stay 1, and DRILL keeps its own 0, giving {0, 1, 0, 0, 1}.
TEST_F(Backplot, FewerToolNumbersThanEntriesShowOneRowPerNumberedDescription) {
  BackplotSettingsRecord r = sample();
  r.tools = {{1, "FLAT"}, {1, "BALL"}, {1, "FLAT"}, {0, "DRILL"}, {1, "BALL"}};
  r.toolNumbers = {5, 9};
  ui.expect("Backplot Settings", [](Window& w) {
    EXPECT_EQ(rows(w), QStringList({"          1            5                    FLAT",
                                    "          2            9                    BALL"}));
    auto* list = qobject_cast<QListWidget*>(w.find(CBackplotDialog::IDC_TOOL_LIST));
    list->item(0)->setCheckState(Qt::Unchecked);
    w.press("OK");
  });
  EXPECT_EQ(KVAux_GetBackplotSettings(&r), 1);
  std::vector<int> checked;
  for (const auto& e : r.tools) checked.push_back(e.checked);
  EXPECT_EQ(checked, (std::vector<int>{0, 1, 0, 0, 1}));
}

// One dialog serves three calls in a row. Its first owner is destroyed before the second call, and
// the second call has no tools. The third call has a new owner and two tools.
TEST_F(Backplot, KeptDialogServesCallsWhoseOwnersComeAndGo) {
  auto first = std::make_unique<QWidget>();
  BackplotSettingsRecord three = sample();
  three.ownerWindow = first->winId();
  ui.expect("Backplot Settings", [](Window& w) {
    EXPECT_EQ(rows(w).size(), 3);
    w.press("OK");
  });
  EXPECT_EQ(KVAux_GetBackplotSettings(&three), 1);
  // Destroying the first owner must not take away the dialog the later calls use.
  first.reset();

  BackplotSettingsRecord none = sample();
  none.tools.clear();
  none.toolNumbers.clear();
  ui.expect("Backplot Settings", [](Window& w) {
    // With no tools, the tool section is hidden; the next call must show it again and rebuild the
    // list to two rows.
    EXPECT_FALSE(w.isVisible("Display by Tool"));
    w.press("OK");
  });
  EXPECT_EQ(KVAux_GetBackplotSettings(&none), 1);

  auto second = std::make_unique<QWidget>();
  BackplotSettingsRecord two = sample();
  two.tools.pop_back();
  two.toolNumbers.pop_back();
  two.ownerWindow = second->winId();
  ui.expect("Backplot Settings", [](Window& w) {
    EXPECT_TRUE(w.isVisible("Display by Tool"));
    EXPECT_EQ(rows(w).size(), 2);
    w.press("Cancel");
  });
  EXPECT_EQ(KVAux_GetBackplotSettings(&two), 0);
}

}  // namespace
}  // namespace kvaux::test
