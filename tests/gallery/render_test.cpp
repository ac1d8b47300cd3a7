/*
 * Exercises the gallery renderer. renderFirstWindow runs a call, saves the first window the call
 * opens as a PNG, reports its caption and closes what the call left open. renderInnerWindow first
 * follows a path of steps inside that window. The local dialogs cover toolkit dialogs, property
 * sheets, a dialog that refuses to close, message boxes and a modeless window. crampedControls
 * names each control too narrow for what it shows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gallery/fit_check.h"
#include "gallery/render.h"
#include "platform/ui/spin_field.h"
#include "platform/ui/dialog.h"
#include "platform/ui/property_sheet.h"

namespace kvaux::gallery {
namespace {

struct Circle {
  // The default of 2 lets a test see that Cancel left the radius unchanged.
  double radius = 2;
  int filled = 0;
};

class CircleDialog : public ui::Dialog {
 public:
  explicit CircleDialog(Circle& c) : ui::Dialog("Circle") {
    real(1001, "&Radius:", c.radius, ui::RealRange::pos());
    check(1002, "&Filled", c.filled);
  }
};

// A dialog that will not be rejected, and asks before it would go.
class StubbornDialog : public QDialog {
 public:
  StubbornDialog() {
    setWindowTitle("Stubborn");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Stays open", this));
  }
  // QDialog::reject is not called, so closing or Escape does not end exec(). A modal question
  // opens instead, a second window the renderer must close, as checked at 760.
  void reject() override {
    QMessageBox::question(this, "KELVANE", "Leave without saving?");
  }
};

// A tree of pages whose caption names the selected item, a button known
// only by its accessible name that opens the circle dialog, and one that
// changes the caption.
class TreeDialog : public QDialog {
 public:
  TreeDialog() {
    setWindowTitle("Tree");
    auto* layout = new QVBoxLayout(this);
    auto* tree = new QTreeWidget(this);
    auto* files = new QTreeWidgetItem(tree, QStringList{"Files"});
    new QTreeWidgetItem(files, QStringList{"Print"});
    new QTreeWidgetItem(files, QStringList{"Plot"});
    new QTreeWidgetItem(files, QStringList{"Stock/Fixture"});
    layout->addWidget(tree);
    // "Files" is current at the start, so a step that selects another item changes the caption
    // through the connection below.
    tree->setCurrentItem(files);
    connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { setWindowTitle(item->text(0)); });
    auto* pen = new QPushButton(this);
    // The button has no text, only this accessible name, so a step must find it by that name.
    pen->setAccessibleName("Color 1");
    layout->addWidget(pen);
    // This opens a nested modal dialog; the case at 729 expects the picture to show it.
    connect(pen, &QPushButton::clicked, this, [this] { CircleDialog(circle_).runModal(); });
    auto* rename = new QPushButton("&Rename", this);
    layout->addWidget(rename);
    connect(rename, &QPushButton::clicked, this, [this] { setWindowTitle("Renamed"); });
  }

 private:
  Circle circle_;
};

// Counts the visible top-level widgets; the tests expect 0 after each rendering.
int visibleWindows() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible();
  return n;
}

class RenderTest : public ::testing::Test {
 protected:
  QString png(const char* name) const { return dir_.filePath(name); }
  // The temporary folder and its PNGs are removed with the fixture.
  QTemporaryDir dir_;
};

TEST_F(RenderTest, RendersAToolkitDialogAndCancelsIt) {
  Circle circle;
  // -2 is not a result the dialog returns, so an assignment that never happened would show.
  int result = -2;
  const Rendering r = renderFirstWindow(
      [&] {
        CircleDialog d(circle);
        result = d.runModal();
      },
      png("circle.png"));
  EXPECT_TRUE(r.pictureMade);
  EXPECT_EQ(r.caption, "Circle");
  EXPECT_EQ(r.windowsClosed, 1);
  // The renderer closes the dialog as cancelled, so runModal returns IDCANCEL and the radius stays
  // 2.
  EXPECT_EQ(result, ui::IDCANCEL);
  EXPECT_EQ(circle.radius, 2);
  const QImage picture(png("circle.png"));
  EXPECT_GT(picture.width(), 50);
  EXPECT_GT(picture.height(), 20);
  EXPECT_EQ(visibleWindows(), 0);
}

TEST_F(RenderTest, EveryOtherTabOfASheetGetsAPictureOfItsOwn) {
  Circle first, second;
  CircleDialog a(first), b(second);
  ui::PropertySheet sheet("Circles");
  sheet.addPage(a, "Inner");
  sheet.addPage(b, "Outer");
  // Page 1, "Outer", is the main picture. The other tab, "Inner", gets its own file, named from
  // the main one with "_page1".
  sheet.setActivePage(1);
  const Rendering r = renderFirstWindow([&] { sheet.runModal(); }, png("circles.png"));
  EXPECT_TRUE(r.pictureMade);
  ASSERT_EQ(r.pages.size(), 1);
  EXPECT_EQ(r.pages[0].title, "Inner");
  EXPECT_EQ(r.pages[0].file, png("circles_page1.png"));
  EXPECT_FALSE(QImage(r.pages[0].file).isNull());
}

TEST_F(RenderTest, StepsThatStayInTheWindowAndTextlessButtons) {
  struct Case {
    QStringList path;
    const char* caption;
  };
  // "tree:" selects an item by a slash path, and "Stock/Fixture" shows that a label containing a
  // slash is still found. "press:" clicks a button by its text, and a bare name clicks by
  // accessible name. A path naming no item, "Send To", leaves the caption "Tree" and still makes a
  // picture.
  const Case cases[] = {{{"tree:Files/Plot"}, "Plot"},
                        {{"press:&Rename"}, "Renamed"},
                        {{"tree:Files/Plot", "Color 1"}, "Circle"},
                        {{"tree:Files/Stock/Fixture"}, "Stock/Fixture"},  // a label with a slash
                        {{"tree:Files/Send To"}, "Tree"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.join(", ").toStdString());
    const Rendering r = renderInnerWindow([] { TreeDialog().exec(); }, c.path, png("tree.png"));
    EXPECT_TRUE(r.pictureMade);
    EXPECT_EQ(r.caption, c.caption);
    EXPECT_EQ(visibleWindows(), 0);
  }
}

// With no window opened, there is no picture, nothing is closed and no file is written.
TEST_F(RenderTest, ACallThatOpensNothingMakesNoPicture) {
  bool called = false;
  const Rendering r = renderFirstWindow([&] { called = true; }, png("none.png"));
  EXPECT_TRUE(called);
  EXPECT_FALSE(r.pictureMade);
  EXPECT_EQ(r.windowsClosed, 0);
  EXPECT_FALSE(QFile::exists(png("none.png")));
}

TEST_F(RenderTest, ADialogThatRefusesToCloseIsHiddenAndItsQuestionClosed) {
  int result = -2;
  const Rendering r = renderFirstWindow(
      [&] {
        StubbornDialog d;
        result = d.exec();
      },
      png("stubborn.png"));
  EXPECT_TRUE(r.pictureMade);
  EXPECT_EQ(r.caption, "Stubborn");
  EXPECT_EQ(r.windowsClosed, 2);  // the dialog and its question
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(visibleWindows(), 0);
}

// The dialog that follows the warning is the picture, and both windows are counted as closed.
TEST_F(RenderTest, AMessageBoxBeforeTheDialogGivesWayToTheDialog) {
  const Rendering r = renderFirstWindow(
      [&] {
        QMessageBox::warning(nullptr, "WARNING", "The settings file is missing.");
        Circle circle;
        CircleDialog(circle).runModal();
      },
      png("warned.png"));
  EXPECT_TRUE(r.pictureMade);
  EXPECT_EQ(r.caption, "Circle");
  EXPECT_EQ(r.windowsClosed, 2);
}

// With no dialog after it, the message box itself is pictured.
TEST_F(RenderTest, AMessageBoxAloneIsThePicture) {
  const Rendering r = renderFirstWindow(
      [&] { QMessageBox::information(nullptr, "KELVANE", "Done."); }, png("box.png"));
  EXPECT_TRUE(r.pictureMade);
  EXPECT_EQ(r.caption, "KELVANE");
}

TEST_F(RenderTest, AWindowLeftOpenByTheCallIsRenderedAndClosed) {
  auto* modeless = new QDialog;
  // The call returns with the window still shown; closing it then also deletes it.
  modeless->setAttribute(Qt::WA_DeleteOnClose);
  modeless->setWindowTitle("Messages");
  const Rendering r = renderFirstWindow([&] { modeless->show(); }, png("modeless.png"));
  EXPECT_TRUE(r.pictureMade);
  EXPECT_EQ(r.caption, "Messages");
  EXPECT_EQ(visibleWindows(), 0);
}

TEST_F(RenderTest, WindowsOpenBeforeTheCallAreLeftAlone) {
  QWidget host;
  host.setWindowTitle("Host");
  host.show();
  // A window already visible before the call is not taken for one the call opened: no picture is
  // made, and it stays shown.
  const Rendering r = renderFirstWindow([] {}, png("host.png"));
  EXPECT_FALSE(r.pictureMade);
  EXPECT_TRUE(host.isVisible());
}

// Each kind of control that can be too narrow, squeezed to a fixed width,
// beside one that fits: only the squeezed ones are named.
TEST(FitCheck, NamesEachControlTooNarrowForWhatItShows) {
  QDialog window;
  auto* layout = new QVBoxLayout(&window);
  // A fixed width keeps the layout from widening the control to fit its content.
  auto squeezed = [&](QWidget* w, int width) {
    w->setFixedWidth(width);
    layout->addWidget(w);
  };
  squeezed(new QLabel("A label much wider than its room"), 40);
  auto* combo = new QComboBox;
  combo->addItems({"Short", "A choice longer than the box"});
  squeezed(combo, 60);
  // The spin field has no text of its own, so it is named through its buddy label, without the
  // "&".
  auto* layerLabel = new QLabel("&Layer:");
  layout->addWidget(layerLabel);
  auto* spin = new ui::SpinField(0, 1039);
  layerLabel->setBuddy(spin);
  squeezed(spin, 30);
  squeezed(new QLineEdit("123456789012345678901234567890"), 50);
  // These two fit, so they must not be named; the size check at 834 catches any extra entry.
  layout->addWidget(new QLineEdit("fits"));
  layout->addWidget(new QLabel("Fits"));
  window.show();
  // Processing events lets show() and the layout take effect before widths are measured.
  QApplication::processEvents();

  const QStringList cramped = crampedControls(&window);
  // Only the start of each entry is fixed here, so each is matched by prefix, exactly once.
  const QStringList expected = {"label \"A label much wider", "drop-down list \"A choice longer", "spin field \"Layer:\"",
                                "field \"123456789"};
  for (const QString& start : expected)
    EXPECT_EQ(std::count_if(cramped.begin(), cramped.end(), [&](const QString& c) { return c.startsWith(start); }), 1)
        << start.toStdString() << " in " << cramped.join(" | ").toStdString();
  EXPECT_EQ(cramped.size(), expected.size()) << cramped.join(" | ").toStdString();
}

}  // namespace
}  // namespace kvaux::gallery
