// The pop message and the save/discard question.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QDialog>

#include "messages/modeless_messages.h"
#include "messages/msg_pop_dlg.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

TEST(PopMessage, ShowsUpdatesAndGoesWithUnpopOrEnter) {
  // A null text answers 0 and opens nothing.
  EXPECT_EQ(KVAux_nPopMessage(0, nullptr), 0);
  UiDriver ui;
  ui.expect("KELVANE", [](Window& w) { EXPECT_EQ(w.text(1000), "Reading file..."); });
  ASSERT_EQ(KVAux_nPopMessage(0, "Reading file..."), 1);
  ui.settle();
  // A second call while the window is open changes its text in place.
  ASSERT_EQ(KVAux_nPopMessage(0, "Still reading"), 1);
  EXPECT_EQ(messages::currentPopWindow()->text(), "Still reading");
  KVAux_vUnPopMessage();
  ui.settle();
  EXPECT_EQ(messages::currentPopWindow(), nullptr);
  // Unpopping with no window open is harmless.
  KVAux_vUnPopMessage();

  // Return pressed in the window closes it.
  ui.expect("KELVANE", [](Window& w) { w.key(Qt::Key_Return); });
  ASSERT_EQ(KVAux_nPopMessage(0, "Again"), 1);
  ui.settle();
  EXPECT_EQ(messages::currentPopWindow(), nullptr);

  // Enter from the host's own loop.
  ui.expect("KELVANE", [](Window&) {});
  ASSERT_EQ(KVAux_nPopMessage(0, "Host keys"), 1);
  ui.settle();
  KVAuxHostMessage enter{static_cast<uintptr_t>(messages::currentPopWindow()->window()->winId()), KVAUX_MSG_KEYDOWN,
                         0xff0d, 0};
  // Return sent from the host's loop is taken by the library, which answers 1 and closes the
  // window.
  EXPECT_EQ(KVAux_IsDialogMessage(&enter), 1);
  EXPECT_EQ(messages::currentPopWindow(), nullptr);
}

TEST(SaveDiscard, EachAnswerAndClosing) {
  struct Case {
    QString press;  // empty: close the window
    int answer;
  };
  // Save answers 0, Discard 1, and both Cancel and closing the window answer 2.
  const Case cases[] = {{"&Save Changes", 0}, {"&Discard Changes", 1}, {"&Cancel", 2}, {{}, 2}};
  for (const Case& c : cases) {
    UiDriver ui;
    ui.expect("KELVANE", [&](Window& w) {
      // The question ends with a space after the mark.
      EXPECT_TRUE(w.has("Do you want to save the changes you made to Part1.kvm? "));
      if (c.press.isEmpty())
        w.widget()->close();
      else
        w.press(c.press);
    });
    EXPECT_EQ(KVAux_nGetSaveDiscardChanges("Part1.kvm"), c.answer) << c.press.toStdString();
  }
}

TEST(SaveDiscard, NullNameAsksAboutNothingRatherThanFailing) {
  UiDriver ui;
  ui.expect("KELVANE", [](Window& w) {
    // A null name leaves an empty gap in the question.
    EXPECT_TRUE(w.has("Do you want to save the changes you made to ? "));
    w.key(Qt::Key_Return);
  });
  // Return gives 1, the same answer as Discard Changes.
  EXPECT_EQ(KVAux_nGetSaveDiscardChanges(nullptr), 1);
}

}  // namespace
}  // namespace kvaux::test
