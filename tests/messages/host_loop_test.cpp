// A host that runs its own event loop, not Qt's: it routes each of its
// messages through KVAux_IsDialogMessage, and that is what lets the
// library's modeless windows paint and respond.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "messages/modeless_messages.h"
#include "messages/msg_dlg.h"

namespace kvaux::test {
namespace {

class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

bool okRan = false;
void onOk() { okRan = true; }

// One turn of the host's own loop: a message that is none of the library's.
void hostLoopTurns(int turns) {
  for (int i = 0; i < turns; ++i) {
    KVAuxHostMessage mouseMove{0, KVAUX_MSG_OTHER, 0, 0};
    EXPECT_EQ(KVAux_IsDialogMessage(&mouseMove), 0);
  }
}

TEST(HostLoop, ModelessWindowPaintsAndAnswersThroughTheHostsLoop) {
  ASSERT_EQ(KVAux_nDoModelessMessage(0, "Working", "Reading the model", 1, onOk, nullptr), 1);
  QWidget* window = messages::currentMessageWindow()->window();
  PaintCounter counter;
  window->installEventFilter(&counter);
  hostLoopTurns(20);
  EXPECT_GT(counter.paints, 0);
  window->removeEventFilter(&counter);

  // A click that arrives as an event of the window system, not a direct call.
  QPointer<QWidget> guard(window);
  QPushButton* ok = nullptr;
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if (b->text() == "OK") ok = b;
  ASSERT_NE(ok, nullptr);
  QMetaObject::invokeMethod(ok, &QPushButton::click, Qt::QueuedConnection);
  EXPECT_FALSE(okRan);
  hostLoopTurns(5);
  EXPECT_TRUE(okRan);
  EXPECT_TRUE(guard.isNull());
}

TEST(HostLoop, NoMessageAndNoWindowAnswerZero) {
  EXPECT_EQ(KVAux_IsDialogMessage(nullptr), 0);
  KVAuxHostMessage escape{12345, KVAUX_MSG_KEYDOWN, 0xff1b, 0};
  EXPECT_EQ(KVAux_IsDialogMessage(&escape), 0);
}

}  // namespace
}  // namespace kvaux::test
