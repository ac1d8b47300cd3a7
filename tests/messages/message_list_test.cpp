// The message list: lines added while it runs, the copy keys of its list,
// and how its text and list share a change of the window's height.
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <QDialog>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>

#include "messages/grow_pane.h"
#include "messages/list_box_ex.h"
#include "messages/modeless_messages.h"
#include "messages/msg_list_dlg.h"
#include "ui_driver.h"

namespace kvaux::test {
namespace {

// The first list child of the window, or null if it has none.
messages::CListBoxEx* listOf(Window& w) { return w.widget()->findChild<messages::CListBoxEx*>(); }

TEST(ModalMessageList, LinesAddedWhileItRunsGoIntoItAndNowhereAfter) {
  // With no list window open, adding a line answers -1.
  EXPECT_EQ(KVAux_nAddToMessageList("no window"), -1);
  UiDriver ui;
  ui.expect("Report", [](Window& w) {
    // Each added line answers its index in the list.
    EXPECT_EQ(KVAux_nAddToMessageList("first"), 0);
    EXPECT_EQ(KVAux_nAddToMessageList("second"), 1);
    EXPECT_EQ(KVAux_nAddToMessageList(nullptr), -1);
    EXPECT_EQ(listOf(w)->count(), 2);
    EXPECT_EQ(w.text(1000), "Checked parts:");
    w.press("Yes");
  });
  // Flags 4 show Yes and No, and Yes answers 1; once the window is gone, adding fails again.
  EXPECT_EQ(KVAux_nDoModalMessageList(0, "Report", "Checked parts:", 4), 1);
  EXPECT_EQ(KVAux_nAddToMessageList("late"), -1);
}

TEST(ListBoxEx, CtrlAThenCtrlCCopiesEveryLineEndedByCrLf) {
  UiDriver ui;
  ui.expect("Copy", [](Window& w) {
    for (const char* line : {"alpha", "beta", "gamma"}) KVAux_nAddToMessageList(line);
    messages::CListBoxEx* list = listOf(w);
    list->setFocus();
    // Seeded so the test can tell that the copy replaced the clipboard's text.
    QApplication::clipboard()->setText("before");
    w.key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list->selectedItems().size(), 3);
    w.key(Qt::Key_C, Qt::ControlModifier);
    // Every line ends with CRLF, the last included.
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha\r\nbeta\r\ngamma\r\n");

    // A selection in any order is copied in list order.
    list->clearSelection();
    // Selected out of order, third before first.
    list->item(2)->setSelected(true);
    list->item(0)->setSelected(true);
    w.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "alpha\r\ngamma\r\n");
    w.press("OK");
  });
  KVAux_nDoModalMessageList(0, "Copy", "", 1);
}

// The first call shows Cancel only.
TEST(ModelessMessageList, SecondCallEmptiesTheListAndKeepsTheButtons) {
  UiDriver ui;
  ui.expect("Found", [](Window&) {});
  ASSERT_EQ(KVAux_nDoModelessMessageList(0, "Found", "two", 2, nullptr, nullptr), 1);
  ui.settle();
  KVAux_nAddToMessageList("one");
  // ID 171 takes the caption WARNING.
  ASSERT_EQ(KVAux_nDoModelessMessageListID(0, 171, "again", 3, nullptr, nullptr), 1);
  messages::KVAuxMsgListDlg* list = messages::currentListWindow();
  Window w(list->window());
  EXPECT_EQ(w.caption(), "WARNING");
  EXPECT_EQ(w.text(1000), "again");
  // The second call empties the list, so the next line added lands at index 0 again.
  EXPECT_EQ(listOf(w)->count(), 0);
  // Flags 3 were asked for, but the buttons stay as the first call made them.
  EXPECT_FALSE(w.isVisible("OK"));
  EXPECT_EQ(KVAux_nAddToMessageList("x"), 0);
  w.press("Cancel");
  EXPECT_EQ(messages::currentListWindow(), nullptr);
}

TEST(HeightShare, SplitsInHalfAndAlternatesSinglePixels) {
  // One flag is kept across all cases, so single pixels take turns.
  bool toList = false;
  struct Case {
    int change;
    int toText;
    int toList;
  };
  // Changes larger than one give the text the truncated half (7 / 2 = 3, -7 / 2 = -3) and the list
  // the rest; the single pixels go to the text, then the list, then the text.
  const Case cases[] = {{10, 5, 5}, {7, 3, 4}, {-7, -3, -4}, {1, 1, 0}, {1, 0, 1}, {-1, -1, 0}, {0, 0, 0}, {2, 1, 1}};
  for (const Case& c : cases) {
    const messages::HeightShare share = messages::shareHeightChange(c.change, toList);
    EXPECT_EQ(share.toText, c.toText) << c.change;
    EXPECT_EQ(share.toList, c.toList) << c.change;
  }
}

TEST(ModelessMessageList, ResizingMovesTheListWithTheTextAndKeepsTheMinimum) {
  UiDriver ui;
  ui.expect("Sizes", [](Window&) {});
  ASSERT_EQ(KVAux_nDoModelessMessageList(0, "Sizes", "text", 3, nullptr, nullptr), 1);
  ui.settle();
  QWidget* window = messages::currentListWindow()->window();
  auto* text = window->findChild<QPlainTextEdit*>();
  auto* list = window->findChild<messages::CListBoxEx*>();
  const QSize initial = window->size();
  auto grow = [&](int dw, int dh) {
    window->resize(window->width() + dw, window->height() + dh);
    ui.settle();
  };
  const QRect text0 = text->geometry(), list0 = list->geometry();
  // Ten pixels taller splits 5 and 5; the list moves down by the text's 5, and both widen by the
  // full 20.
  grow(20, 10);
  EXPECT_EQ(text->height(), text0.height() + 5);
  EXPECT_EQ(list->height(), list0.height() + 5);
  EXPECT_EQ(list->y(), list0.y() + 5);
  EXPECT_EQ(text->width(), text0.width() + 20);
  // The list's right edge follows the text's.
  EXPECT_EQ(list->geometry().right(), text->geometry().right());

  const QRect text1 = text->geometry(), list1 = list->geometry();
  // The first single pixel goes to the text only.
  grow(0, 1);
  EXPECT_EQ(text->height(), text1.height() + 1);
  EXPECT_EQ(list->height(), list1.height());
  grow(0, 1);
  EXPECT_EQ(text->height(), text1.height() + 1);
  EXPECT_EQ(list->height(), list1.height() + 1);
  // The second goes to the list, which also moves down by the pixel the text gained one step
  // before.
  EXPECT_EQ(list->y(), list1.y() + 1);

  // Shrinking below the opening size is refused; the window keeps at least its initial size.
  window->resize(initial.width() - 50, initial.height() - 50);
  ui.settle();
  EXPECT_GE(window->width(), initial.width());
  EXPECT_GE(window->height(), initial.height());
  Window(window).press("Cancel");
}

}  // namespace
}  // namespace kvaux::test
