// Property sheets, the list-like controls and the file pickers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include <fstream>

#include "platform/ui/list_controls.h"
#include "platform/ui/pickers.h"
#include "platform/ui/property_sheet.h"
#include "sample_dialog.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// Two dialogs without buttons used as the pages of a property sheet, each with one real field
// bounded to 0..10 and its own help topic.
struct TwoPages {
  double first = 1;
  double second = 2;
  ui::Dialog a{"A", {ui::Dialog::Buttons::None}};
  ui::Dialog b{"B", {ui::Dialog::Buttons::None}};
  TwoPages() {
    a.real(2001, "&First:", first, ui::RealRange::between(0, 10));
    a.setHelp({"page_a.htm", {}});
    b.real(2002, "&Second:", second, ui::RealRange::between(0, 10));
    b.setHelp({"page_b.htm", {}});
  }
};

// "11" on page A is out of range; pressing B and F1 shows page B's topic; the first OK fails on
// page A, so the sheet stays open with A's field focused until "4" is typed and OK succeeds.
TEST(PropertySheet, OkSavesShownPagesAndFailingPageComesToTheFront) {
  TwoPages pages;
  std::vector<std::string> shown;
  auto previous = ui::setHelpViewer([&](const std::string&, const std::string& t) { shown.push_back(t); });
  UiDriver ui;
  ui.expect("Sheet", [](Window& w) {
    w.type("&First:", "11");
    w.press("B");
    w.key(Qt::Key_F1);
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.focus(), w.find("&First:"));
    w.type("&First:", "4");
    w.press("OK");
  });
  // This warning appears during the first OK inside the sheet script, so it is registered before
  // runModal starts.
  ui.expectMessage("WARNING", "Enter a number between 0.00000000 and 10.00000000.");
  ui::PropertySheet sheet("Sheet");
  sheet.addPage(pages.a, "A");
  sheet.addPage(pages.b, "B");
  EXPECT_EQ(sheet.runModal(), ui::IDOK);
  EXPECT_EQ(pages.first, 4);
  // The only topic shown is page B's, from the F1 while B was in front.
  EXPECT_EQ(shown, std::vector<std::string>{"page_b.htm"});
  ui::setHelpViewer(previous);
}

// Page 1 is made active before the run, so page A is never shown and wasShown reports false for
// it.
TEST(PropertySheet, UnshownPageKeepsItsValues) {
  TwoPages pages;
  UiDriver ui;
  ui.expect("Sheet", [](Window& w) { w.press("OK"); });
  ui::PropertySheet sheet("Sheet");
  sheet.addPage(pages.a, "A");
  sheet.addPage(pages.b, "B");
  sheet.setActivePage(1);
  EXPECT_EQ(sheet.runModal(), ui::IDOK);
  EXPECT_FALSE(sheet.wasShown(0));
  EXPECT_TRUE(sheet.wasShown(1));
}

// Page A is activated at the start and again on returning from B, giving 2, and B once; only A had
// text typed, so only A counts as modified.
TEST(PropertySheet, PagesRunTheirActivationAtEveryShowingAndKeepTheirOwnModifiedFlag) {
  TwoPages pages;
  int activationsA = 0, activationsB = 0;
  pages.a.onActivate([&] { ++activationsA; });
  pages.b.onActivate([&] { ++activationsB; });
  UiDriver ui;
  ui.expect("Sheet", [](Window& w) {
    w.press("B");
    w.press("A");
    w.type("&First:", "3");
    w.press("OK");
  });
  ui::PropertySheet sheet("Sheet");
  sheet.addPage(pages.a, "A");
  sheet.addPage(pages.b, "B");
  EXPECT_EQ(sheet.runModal(), ui::IDOK);
  EXPECT_EQ(activationsA, 2);
  EXPECT_EQ(activationsB, 1);
  EXPECT_TRUE(sheet.isPageModified(0));
  EXPECT_FALSE(sheet.isPageModified(1));  // loading a page is no change
}

// A header click notifies HeaderClicked with row -1; F2 on column 0 opens no editor because only
// column 1 is editable; on column 1, Ctrl+A selects the old text so typing replaces it. Exactly
// two notifications are expected.
TEST(ReportList, NotifiesHeaderClicksAndEditsOnlyEditableColumns) {
  std::vector<std::tuple<ui::Notify, int, int>> seen;
  ui::Dialog d("Layers");
  d.reportList(3001, "&Layers:", {"Number", "Name"});
  d.onNotify(3001, [&](ui::Notify n, int row, int column) { seen.emplace_back(n, row, column); });
  auto* list = d.widgetAs<QTreeWidget>(3001);
  ui::setEditableColumns(list, {1});
  for (int i = 0; i < 3; ++i) {
    auto* item = new QTreeWidgetItem(list, {QString::number(i), QStringLiteral("Layer %1").arg(i)});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
  }
  UiDriver ui;
  ui.expect("Layers", [&](Window& w) {
    QHeaderView* header = list->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionPosition(0) + 5, header->height() / 2));
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(1), 0);
    w.key(Qt::Key_F2);
    // No index widget on the current cell means no editor was opened.
    EXPECT_EQ(list->indexWidget(list->currentIndex()), nullptr);
    list->setCurrentItem(list->topLevelItem(1), 1);
    w.key(Qt::Key_F2);
    w.key(Qt::Key_A, Qt::ControlModifier);
    w.keys("Walls");
    w.key(Qt::Key_Return);
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Walls");
    w.press("Cancel");
  });
  d.runModal();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], std::make_tuple(ui::Notify::HeaderClicked, -1, 0));
  EXPECT_EQ(seen[1], std::make_tuple(ui::Notify::CellEdited, 1, 1));
}

// A report list of layers with extended selection, as the layer dialog has.
struct LayerList {
  // Notifications in the order they arrive, as (kind, row, column).
  std::vector<std::tuple<ui::Notify, int, int>> seen;
  ui::Dialog d{"Layers"};
  QTreeWidget* list;
  int selectionChanges = 0;
  LayerList() {
    d.reportList(3001, "&Layers:", {"#", "Name"}, ui::SelectionMode::Extended);
    d.onNotify(3001, [this](ui::Notify n, int row, int column) { seen.emplace_back(n, row, column); });
    d.onSelectionChange(3001, [this] { ++selectionChanges; });
    list = d.widgetAs<QTreeWidget>(3001);
    // The rows are filled at dialog start inside fillQuietly, with row 0 selected, so the filling
    // raises no selection-change callbacks.
    d.onInit([this] {
      d.fillQuietly([this] {
        for (int i = 0; i < 4; ++i) {
          auto* item = new QTreeWidgetItem(list, {QString::number(i), QStringLiteral("Layer %1").arg(i)});
          item->setFlags(item->flags() | Qt::ItemIsEditable);
          item->setSelected(i == 0);
        }
      });
    });
  }
};

// Clicking Layer 1 selects it, Shift-click on Layer 3 extends to rows 1..3, Ctrl-click adds row 0
// and Ctrl-click on Layer 2 drops it, leaving 0, 1 and 3.
TEST(ReportList, PicksRowsWithCtrlAndShiftAndNotifiesCellClicks) {
  LayerList l;
  UiDriver ui;
  ui.expect("Layers", [&](Window& w) {
    EXPECT_EQ(l.selectionChanges, 0);  // the fill ran quietly
    w.clickRow(3001, "Layer 1");
    w.clickRow(3001, "Layer 3", Qt::ShiftModifier);
    w.clickCell(3001, "Layer 0", 0, Qt::ControlModifier);
    w.clickRow(3001, "Layer 2", Qt::ControlModifier);
    EXPECT_EQ(w.selectedRows(3001, 0), (QStringList{"0", "1", "3"}));
    w.press("Cancel");
  });
  l.d.runModal();
  // seen[1] comes from the Shift-click, so only the plain click and the Ctrl cell click at column
  // 0 are checked.
  ASSERT_GE(l.seen.size(), 4u);
  EXPECT_EQ(l.seen[0], std::make_tuple(ui::Notify::ItemClicked, 1, 1));
  EXPECT_EQ(l.seen[2], std::make_tuple(ui::Notify::ItemClicked, 0, 0));
}

TEST(ReportList, ContextMenuHoverAndColumnWidths) {
  LayerList l;
  QString picked;
  // This handler replaces the fixture's; on ContextMenu it opens a menu whose exec blocks until
  // the driver picks the item, which records the row.
  l.d.onNotify(3001, [&](ui::Notify n, int row, int column) {
    l.seen.emplace_back(n, row, column);
    if (n != ui::Notify::ContextMenu) return;
    QMenu menu;
    menu.addAction(QStringLiteral("Show Only Selected"), [&] { picked = QString::number(row); });
    menu.exec(QCursor::pos());
  });
  UiDriver ui;
  ui.expect("Layers", [&](Window& w) {
    ui::setColumnWidths(l.list, {40, 192});
    EXPECT_EQ(ui::columnWidths(l.list).front(), 40);
    // The viewport is at least 40 + 192 = 232 pixels wide, so both set widths fit.
    EXPECT_GE(l.list->viewport()->width(), 40 + 192);  // both columns in sight
    w.hover(3001, "Layer 2");
    w.contextMenu(3001, "Layer 1", "Show Only Selected");
    w.press("Cancel");
  });
  l.d.runModal();
  EXPECT_EQ(picked, "1");
  EXPECT_NE(std::find(l.seen.begin(), l.seen.end(), std::make_tuple(ui::Notify::HotItem, 2, 0)), l.seen.end());
}

// Label editing is set on column 0: a double-click must not start it, while F2-style editing or a
// second click on an already selected row does, as the CellEdited notification for row 1 column 0
// shows.
TEST(ReportList, LabelEditingStartsWithF2OrAClickOnTheSelectedRowNotADoubleClick) {
  LayerList l;
  ui::setLabelEditing(l.list, 0);
  UiDriver ui;
  ui.expect("Layers", [&](Window& w) {
    w.doubleClickCell(3001, "Layer 2", 1);
    // Waiting past the double-click interval lets any delayed start of an editor happen before
    // focus is checked.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_EQ(QApplication::focusWidget(), l.list);
    w.editCell(3001, "Layer 1", 1, "7");
    EXPECT_EQ(l.list->topLevelItem(1)->text(0), "7");
    w.clickRow(3001, "Layer 3");
    w.clickRow(3001, "Layer 3");
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    EXPECT_NE(QApplication::focusWidget(), l.list);  // the editor has it
    w.key(Qt::Key_Escape);
    w.press("Cancel");
  });
  l.d.runModal();
  EXPECT_NE(std::find(l.seen.begin(), l.seen.end(), std::make_tuple(ui::Notify::CellEdited, 1, 0)), l.seen.end());
}

// The To field's lower bound is read from the dialog's working copy of From, so after typing 7,
// "6" is refused with a bound of 7 although `from` still holds 5.
TEST(IntegerField, BoundFollowsTheWorkingCopy) {
  int from = 5, to = 9999;
  ui::Dialog d("Range of Styles");
  d.integer(1000, "&From Style Number:", from, ui::IntRange{0, 9999});
  d.integer(1001, "&To Style Number:", to, [&from] { return ui::IntRange{from, 9999}; });
  UiDriver ui;
  ui.expect("Range of Styles", [](Window& w) {
    w.type("&From Style Number:", "7");
    w.type("&To Style Number:", "6");
    w.press("OK");
    EXPECT_TRUE(w.isOpen());
    w.type("&To Style Number:", "7");
    w.press("OK");
  });
  ui.expectMessage("WARNING", "Enter an integer between 7 and 9999.");
  EXPECT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(to, 7);
}

// A choice of -1 leaves both buttons unchecked and OK keeps -1; pressing Second stores 1; after
// `choice` is reset to -1, the next run again shows nothing checked, so each run reads the bound
// value afresh.
TEST(RadioGroup, MayStartAndStayWithNoChoice) {
  int choice = -1;
  ui::Dialog d("Layer Invisible");
  d.radio({}, {{1081, "First"}, {1082, "Second"}}, choice);
  UiDriver ui;
  ui.expect("Layer Invisible", [](Window& w) {
    EXPECT_FALSE(w.isChecked("First"));
    EXPECT_FALSE(w.isChecked("Second"));
    w.press("OK");
  });
  EXPECT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(choice, -1);
  ui.expect("Layer Invisible", [](Window& w) {
    w.press("Second");
    w.press("OK");
  });
  EXPECT_EQ(d.runModal(), ui::IDOK);
  EXPECT_EQ(choice, 1);
  choice = -1;
  ui.expect("Layer Invisible", [](Window& w) {
    EXPECT_FALSE(w.isChecked("Second"));
    w.press("Cancel");
  });
  d.runModal();
}

// Each "label|patterns" pair becomes one Qt name filter: ';' between patterns becomes a space and
// "*.*" becomes "*"; the trailing "||" ends the list.
TEST(Pickers, DesktopFiltersBecomeNameFilters) {
  EXPECT_EQ(ui::nameFilters("All Files (*.*)|*.*||"), QStringList{"All Files (*.*) (*)"});
  EXPECT_EQ(ui::nameFilters("Holders|*.KVCTL;*.kvctl|All|*.*||"),
            (QStringList{"Holders (*.KVCTL *.kvctl)", "All (*)"}));
}

TEST(Pickers, OpenFileReturnsThePickedPath) {
  const std::string path = ::testing::TempDir() + "picked.txt";
  // The file has to exist for the Open dialog to accept the typed name.
  std::ofstream(path) << "x";
  UiDriver ui;
  ui.expect("File -> Open", [&](Window& w) {
    w.type("File &name:", QString::fromStdString(path));
    w.press("&Open");
  });
  EXPECT_EQ(ui::pickOpenFile("File -> Open", "All Files (*.*)|*.*||"), QString::fromStdString(path));
  ui.expect("File -> Open", [&](Window& w) { w.press("Cancel"); });
  // Cancel yields a value that tests false instead of a path.
  EXPECT_FALSE(ui::pickOpenFile("File -> Open", "All Files (*.*)|*.*||"));
}

}  // namespace
}  // namespace kvaux::test
