// The custom message box: its body grows wide before it wraps, and each way
// of ending it has its own code.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>

#include "messages/custom_box_layout.h"
#include "messages/custom_msg_box.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

using messages::CCustomMsgBox;

// The three button labels given to every box, matched by the tests with the ampersand included;
// pressing the second ends the box with kSecond and the third with kThird, while the first only
// ends it once a file is picked.
const CCustomMsgBox::Labels kLabels{"&Browse", "&Postpone", "&Disable"};

// Any height function will do here, so the bisection can be checked without a window; widths of
// zero or less answer a huge height so the search never settles on them.
TEST(CustomBoxSizing, BisectionFindsTheNarrowestWidthOfTheFirstProbesHeight) {
  // Widths probed for 600 on a 600-pixel screen end on 298, one line too
  // many; the narrowest width that kept two lines is the answer.
  // A text of 600 pixels in lines of 20: as many lines as it needs.
  auto heightAt = [](int width) { return width <= 0 ? 100000 : 20 * ((600 + width - 1) / width); };
  // On a 1600-pixel screen the first probe is 1600, where 20 * ceil(600 / 1600) = 20, a single
  // line; 600 is the narrowest width that still gives 20, since 599 already needs two lines.
  const QSize oneLine = messages::fitBodySize(heightAt, 1600);
  EXPECT_EQ(oneLine.height(), 20);
  // One pixel of slack either way allows for how the bisection stops.
  EXPECT_NEAR(oneLine.width(), 600, 1);
  // Half a narrow screen holds 300: two lines, as narrow as two lines allow.
  const QSize twoLines = messages::fitBodySize(heightAt, 600);
  // At 300 the text needs 20 * 2 = 40, and at 299 it needs 60, so 300 is the narrowest width for
  // two lines.
  EXPECT_EQ(twoLines.height(), 40);
  EXPECT_NEAR(twoLines.width(), 300, 1);
  // With no screen width there is nothing to fit, and the size is empty.
  EXPECT_EQ(messages::fitBodySize(heightAt, 0), QSize(0, 0));
}

TEST(CustomBoxSizing, LayoutCentresBodyAndButtons) {
  // A 300 by 40 body, a 32-pixel icon, 80 by 24 buttons and a margin of 10.
  const auto g = messages::layOutCustomBox(QSize(300, 40), QSize(32, 32), QSize(80, 24), 10);
  // Width: body, icon plus one margin (42), and two outer margins, 362 in all; height: body,
  // button row and three margins, 94.
  EXPECT_EQ(g.client, QSize(300 + 42 + 20, 40 + 24 + 30));
  EXPECT_EQ(g.icon, QRect(10, 10, 32, 32));
  // The body starts at (362 - 258) / 2 = 52 and is two pixels wider than the text it holds, the
  // same two pixels the box test below finds.
  EXPECT_EQ(g.body, QRect((362 - 300 + 42) / 2, 10, 302, 40));
  // The row of three buttons is 3 * 80 + 2 * 10 = 260 wide, centred at x = 51 and placed one
  // margin above the bottom edge, at y = 60.
  EXPECT_EQ(g.buttons[0], QPoint((362 - 260) / 2, 94 - 24 - 10));
  // Button steps are one button width plus one margin; with a 50-pixel body the row's 260 plus two
  // margins, 280, sets the client width.
  EXPECT_EQ(g.buttons[2].x() - g.buttons[1].x(), 90);
  // A short text: the button row sets the width.
  EXPECT_EQ(messages::layOutCustomBox(QSize(50, 20), {}, QSize(80, 24), 10).client.width(), 280);
}

// Lays the text out in the application font at a width it can never reach, so the result is the
// height of one unwrapped line, rounded up to whole pixels.
int oneLineHeight(const QString& text) {
  QTextDocument probe;
  probe.setDefaultFont(QGuiApplication::font());
  probe.setPlainText(text);
  probe.setTextWidth(100000);
  return static_cast<int>(std::ceil(probe.size().height()));
}

TEST(CustomMsgBox, ASingleLineGrowsWideBeforeItWraps) {
  const QString text = "The part file is not where the assembly saw it";
  int bodyWidth = 0;
  UiDriver ui;
  // The handler runs when the window shows; it reads the text field's width before Postpone ends
  // the box.
  ui.expect("Missing Part/Component", [&](Window& w) {
    bodyWidth = w.widget()->findChild<QTextEdit*>()->width();
    w.press("&Postpone");
  });
  CCustomMsgBox box("Missing Part/Component", kLabels);
  box.setText(text);
  EXPECT_EQ(box.run(), CCustomMsgBox::kSecond);
  // The size the box asked for its text is still readable after run has returned.
  const QSize asked = box.requestedTextSize();
  EXPECT_EQ(asked.height(), oneLineHeight(text));
  // The asked width lies between the text's own advance and half the screen width, so the line was
  // widened rather than wrapped.
  EXPECT_GE(asked.width(), QFontMetrics(QGuiApplication::font()).horizontalAdvance(text));
  EXPECT_LE(asked.width(), QGuiApplication::primaryScreen()->geometry().width() / 2);
  // The text field is exactly two pixels wider than the asked text width.
  EXPECT_EQ(bodyWidth, asked.width() + 2);
}

TEST(CustomMsgBox, ALongTextWrapsWithinTheScreen) {
  // 400 words, 2000 characters: too long for one line on any screen half.
  const QString text = QString("word ").repeated(400);
  UiDriver ui;
  ui.expect("Long", [](Window& w) { w.press("&Disable"); });
  CCustomMsgBox box("Long", kLabels);
  box.setText(text);
  box.run();
  const QSize asked = box.requestedTextSize();
  // More than two lines' height shows that the text wrapped instead of widening past the screen.
  EXPECT_GT(asked.height(), 2 * oneLineHeight("word"));
  EXPECT_LE(asked.width(), QGuiApplication::primaryScreen()->geometry().width());
}

TEST(CustomMsgBox, EndingCodes) {
  struct Case {
    std::function<void(Window&)> act;
    int ending;
  };
  // Escape has a code of its own, while Ctrl+Pause and closing the window both end with kClosed.
  const Case cases[] = {
      {[](Window& w) { w.press("&Postpone"); }, CCustomMsgBox::kSecond},
      {[](Window& w) { w.press("&Disable"); }, CCustomMsgBox::kThird},
      {[](Window& w) { w.key(Qt::Key_Escape); }, CCustomMsgBox::kEscape},
      {[](Window& w) { w.key(Qt::Key_Pause, Qt::ControlModifier); }, CCustomMsgBox::kClosed},
      {[](Window& w) { w.widget()->close(); }, CCustomMsgBox::kClosed},
  };
  // A fresh driver and box for each case, so no expectation or ending carries over.
  for (const Case& c : cases) {
    UiDriver ui;
    ui.expect("Box", [&](Window& w) { c.act(w); });
    CCustomMsgBox box("Box", kLabels);
    box.setText("message");
    EXPECT_EQ(box.run(), c.ending);
    // result repeats what run returned, and text stays as set because no file was picked.
    EXPECT_EQ(box.result(), c.ending);
    EXPECT_EQ(box.text(), "message");
  }
}

TEST(CustomMsgBox, BrowseEndsOnlyWhenAFileIsPicked) {
  QTemporaryDir folder;
  const QString picked = folder.filePath("gear.sldprt");
  // Creates the file empty so the open dialog has an existing file to accept.
  QFile(picked).open(QIODevice::WriteOnly);
  UiDriver ui;
  // The first Browse opens a dialog that is cancelled and leaves the box open; the second opens
  // another, in which the file is picked.
  ui.expect("Box", [&](Window& w) {
    w.press("&Browse");
    EXPECT_TRUE(w.isOpen());
    w.press("&Browse");
  });
  // Expectations with the same title are used in the order they were added: first cancelled, then
  // filled in.
  ui.expect("File -> Open", [](Window& w) { w.press("Cancel"); });
  ui.expect("File -> Open", [&](Window& w) {
    w.type("File name:", picked);
    w.key(Qt::Key_Return);
  });
  CCustomMsgBox box("Box", kLabels);
  box.setText("message");
  EXPECT_EQ(box.run(), CCustomMsgBox::kPicked);
  // Picking the file replaces the box's text with its path; both sides are normalised before
  // comparing.
  EXPECT_EQ(QDir::cleanPath(box.text()), QDir::cleanPath(picked));
}

}  // namespace
}  // namespace kvaux::test
