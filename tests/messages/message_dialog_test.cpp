// The message window: modal answers by button flags, and the modeless window
// with its callbacks, its update by a second call and the warnings switch.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QDialog>
#include <QPlainTextEdit>

#include "messages/modeless_messages.h"
#include "messages/msg_dlg.h"
#include "ui_driver.h"
#include "utilkit/warning_dlgs.h"

namespace kvaux::test {
namespace {

// One row per flag value: the buttons expected on screen and which one to press.
struct FlagCase {
  int flags;
  QStringList buttons;  // visible, in order
  QString press;        // empty: Escape
  int result;
};

TEST(ModalMessage, ButtonFlagsChooseTheButtonsAndTheAnswer) {
  // Going by the table, OK and Yes answer 1, while Cancel, No and Escape answer 2; flags 0 show
  // none of the four buttons, and flags 5 show OK beside No.
  const FlagCase cases[] = {
      {3, {"OK", "Cancel"}, "OK", 1},  {3, {"OK", "Cancel"}, "Cancel", 2}, {1, {"OK"}, "OK", 1},
      {2, {"Cancel"}, "Cancel", 2},    {4, {"Yes", "No"}, "Yes", 1},        {4, {"Yes", "No"}, "No", 2},
      {0, {}, {}, 2},                  {5, {"OK", "No"}, "OK", 1},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.flags);
    UiDriver ui;
    ui.expect("Title", [&](Window& w) {
      QStringList shown;
      for (const char* b : {"OK", "Cancel", "Yes", "No"})
        if (w.isVisible(b)) shown << b;
      EXPECT_EQ(shown, c.buttons);
      // The CRLF passed below comes back as a single newline.
      EXPECT_EQ(w.text(1000), "first line\nsecond line");
      EXPECT_FALSE(w.widget()->windowIcon().isNull());
      if (c.press.isEmpty())
        w.key(Qt::Key_Escape);
      else
        w.press(c.press);
    });
    // Each case gets its own driver, so its handler sees only this call's window.
    EXPECT_EQ(KVAux_nDoModalMessage(0, "Title", "first line\r\nsecond line", c.flags), c.result);
  }
}

// ID 171 takes the caption WARNING, and a null text shows as an empty body rather than failing.
TEST(ModalMessage, TitleFromTheStringTableAndNullTexts) {
  UiDriver ui;
  ui.expect("WARNING", [](Window& w) {
    EXPECT_EQ(w.text(1000), "");
    w.press("OK");
  });
  EXPECT_EQ(KVAux_nDoModalMessageID(0, 171, nullptr, 3), 1);
}

// Long lines are shown cut into pieces the field can lay out quickly, and
// many short lines joined into paragraphs: every character is shown, in
// order, and no shown line is longer than a paragraph.
TEST(ModalMessage, ShowsHugeTextsWhole) {
  // A 4500-character line with no space to break at, then a line of 4800 characters made of words,
  // an empty line, a short one and 3000 numbers.
  const QString word(4500, QLatin1Char('x'));
  const QString words = QString(QStringLiteral("lorem ipsum ")).repeated(400);
  QStringList lines = {word, words, QString(), QStringLiteral("last")};
  for (int n = 0; n < 3000; ++n) lines << QString::number(n);
  const QString text = lines.join(QLatin1Char('\n'));
  UiDriver ui;
  ui.expect("Huge", [&](Window& w) {
    const QStringList shown =
        w.text(1000).replace(QChar::LineSeparator, QLatin1Char('\n')).split(QLatin1Char('\n'));
    // Joined with nothing between them, the shown and given lines match only if no character is
    // lost, added or moved.
    EXPECT_EQ(shown.join(QString()), lines.join(QString()));
    for (const QString& line : shown) EXPECT_LE(line.size(), messages::MessageWindow::kShownParagraph);
    EXPECT_GT(shown.size(), lines.size());
    w.press("OK");
  });
  // The text is passed as UTF-8.
  EXPECT_EQ(KVAux_nDoModalMessage(0, "Huge", text.toUtf8().constData(), 1), 1);
}

// Callbacks of the host, counting and checking that their window is gone.
int okCalls = 0;
int cancelCalls = 0;
bool windowGoneAtCallback = false;
// Records whether the window had already gone when the host's OK callback ran.
void countOk() {
  ++okCalls;
  windowGoneAtCallback = messages::currentMessageWindow() == nullptr;
}
void countCancel() { ++cancelCalls; }
// Opens a new modeless window from inside the OK callback.
void reopen() { KVAux_nDoModelessMessage(0, "Again", "opened by the callback", 1, countOk, nullptr); }

// Counters are cleared before each test, and warnings are turned back on after each so that one
// test switching them off cannot hide later windows.
class ModelessMessage : public ::testing::Test {
 protected:
  void SetUp() override { okCalls = cancelCalls = 0; }
  void TearDown() override { util::gui::WarningDlgs::SetUserEnabled(true); }
  // Dereferences without a check, so tests call it only while a window is known to be open.
  static messages::KVAuxMsgDlg& window() { return *messages::currentMessageWindow(); }
};

TEST_F(ModelessMessage, YesCallsTheOkCallbackAfterTheWindowIsGone) {
  UiDriver ui;
  ui.expect("Question", [](Window& w) { EXPECT_TRUE(w.isVisible("Yes") && w.isVisible("No")); });
  ASSERT_EQ(KVAux_nDoModelessMessage(0, "Question", "Go on?", 4, countOk, countCancel), 1);
  // Lets the window show and the expectation run before the button is pressed.
  ui.settle();
  Window w(window().window());
  w.press("Yes");
  EXPECT_EQ(okCalls, 1);
  EXPECT_EQ(cancelCalls, 0);
  EXPECT_TRUE(windowGoneAtCallback);
  EXPECT_FALSE(w.isOpen());
}

// The first call asked only for OK; the second asks for OK and Cancel but keeps the first call's
// buttons.
TEST_F(ModelessMessage, SecondCallChangesCaptionAndBodyButKeepsButtonsAndReplacesCallbacks) {
  UiDriver ui;
  ui.expect("First", [](Window&) {});
  ASSERT_EQ(KVAux_nDoModelessMessage(0, "First", "one", 1, nullptr, nullptr), 1);
  ui.settle();
  ASSERT_EQ(KVAux_nDoModelessMessage(0, "Second", "two", 3, countOk, countCancel), 1);
  Window w(window().window());
  EXPECT_EQ(w.caption(), "Second");
  EXPECT_EQ(w.text(1000), "two");
  EXPECT_TRUE(w.isVisible("OK"));
  EXPECT_FALSE(w.isVisible("Cancel"));
  // Escape still reaches the second call's cancel callback even though no Cancel button is shown.
  w.key(Qt::Key_Escape);
  EXPECT_EQ(cancelCalls, 1);
  EXPECT_EQ(okCalls, 0);
}

// ID 169 takes the caption KELVANE.
TEST_F(ModelessMessage, ACallbackMayOpenANewWindow) {
  UiDriver ui;
  ui.expect("KELVANE", [](Window&) {});
  ui.expect("Again", [](Window&) {});
  ASSERT_EQ(KVAux_nDoModelessMessageID(0, 169, "one", 1, reopen, nullptr), 1);
  ui.settle();
  Window(window().window()).press("OK");
  // The callback has already opened "Again" by the time the press returns.
  ASSERT_NE(messages::currentMessageWindow(), nullptr);
  ui.settle();
  EXPECT_EQ(window().caption(), "Again");
  Window(window().window()).press("OK");
  EXPECT_EQ(okCalls, 1);
  EXPECT_EQ(messages::currentMessageWindow(), nullptr);
}

// No expectation is registered: with warnings off no window is shown, and the call answers 1 after
// running the OK callback.
TEST_F(ModelessMessage, WithWarningsOffTheOkCallbackRunsDuringTheCall) {
  util::gui::WarningDlgs::SetUserEnabled(false);
  UiDriver ui;
  EXPECT_EQ(KVAux_nDoModelessMessage(0, "Hidden", "text", 3, countOk, countCancel), 1);
  EXPECT_EQ(okCalls, 1);
  EXPECT_EQ(messages::currentMessageWindow(), nullptr);
}

// Flags 2 show Cancel only, so OK is hidden.
TEST_F(ModelessMessage, HostKeysReachTheWindowAndAHiddenDefaultButtonIsNotPressed) {
  UiDriver ui;
  ui.expect("Keys", [](Window&) {});
  ASSERT_EQ(KVAux_nDoModelessMessage(0, "Keys", "text", 2, countOk, countCancel), 1);
  ui.settle();
  // Focus goes to the text field first, so the keys arrive as they would while the user reads the
  // message.
  window().window()->findChild<QPlainTextEdit*>()->setFocus();
  const auto id = static_cast<uintptr_t>(window().window()->winId());
  // Host messages are addressed by the window's native ID.
  KVAuxHostMessage enter{id, KVAUX_MSG_KEYDOWN, 0xff0d, 0};
  KVAux_IsDialogMessage(&enter);
  EXPECT_EQ(okCalls, 0);
  ASSERT_NE(messages::currentMessageWindow(), nullptr);
  KVAuxHostMessage escape{id, KVAUX_MSG_KEYDOWN, 0xff1b, 0};
  // Escape is taken by the library and closes the window through the cancel callback.
  EXPECT_EQ(KVAux_IsDialogMessage(&escape), 1);
  EXPECT_EQ(cancelCalls, 1);
  EXPECT_EQ(messages::currentMessageWindow(), nullptr);
}

}  // namespace
}  // namespace kvaux::test
