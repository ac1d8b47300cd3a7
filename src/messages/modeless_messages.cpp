/*
 * Holds the library's single modeless message window, pop message and modeless list in one
 * process-wide record, along with the host's completion callbacks. A second call reuses the open
 * window rather than opening another. When a window finishes, it is handed to the event loop for
 * deletion and the matching callback runs. A modal list can stand in as the current list for its
 * run. Key-down messages from the host loop are routed to the window they name.
 */
#include "messages/modeless_messages.h"

#include <kvaux/kvaux.h>

#include <QCoreApplication>
#include <QDialog>

#include <memory>
#include <vector>

#include "messages/list_registry.h"
#include "messages/messages.h"
#include "messages/msg_dlg.h"
#include "messages/msg_list_dlg.h"
#include "messages/msg_pop_dlg.h"
#include "platform/qt_application.h"
#include "platform/ui/modeless.h"
#include "utilkit/warning_dlgs.h"

namespace kvaux::messages {
namespace {

struct ModelessWindows {
  std::unique_ptr<KVAuxMsgDlg> message;
  std::unique_ptr<CMsgPopDlg> pop;
  std::unique_ptr<KVAuxMsgListDlg> list;
  // Set only by ModalListScope; while set it takes precedence over the modeless list for added
  // lines.
  KVAuxMsgListDlg* modalList = nullptr;
  Completion messageOk = nullptr;
  Completion messageCancel = nullptr;
  Completion listOk = nullptr;
  Completion listCancel = nullptr;
};

// Process-wide and never freed: the windows may outlive Qt's application
// object at exit.
ModelessWindows& windows() {
  static auto* w = new ModelessWindows;
  return *w;
}

// The window is already hidden; the object goes once the event that closed
// it has been handled, so nothing of it is touched after it is freed.
template <typename W>
void retire(std::unique_ptr<W>& slot) {
  // The slot is emptied at once, so a new call opens a fresh window while the old object waits for
  // the queued delete.
  ui::Dialog* dying = slot.release();
  QMetaObject::invokeMethod(QCoreApplication::instance(), [dying] { delete dying; }, Qt::QueuedConnection);
}

void messageFinished(bool ok) {
  ModelessWindows& w = windows();
  retire(w.message);
  // Callbacks are read after retiring, so a callback that opens a new message finds the slot
  // empty.
  if (Completion done = ok ? w.messageOk : w.messageCancel) done();
}

void listFinished(bool ok) {
  ModelessWindows& w = windows();
  retire(w.list);
  if (Completion done = ok ? w.listOk : w.listCancel) done();
}

bool aimedAt(const ui::Dialog* d, const KVAuxHostMessage& m) {
  // The key counts for a window only while it is shown and its native id equals the message's
  // window.
  return d && d->window()->isVisible() && static_cast<uintptr_t>(d->window()->winId()) == m.window;
}

}  // namespace

KVAuxMsgDlg* currentMessageWindow() { return windows().message.get(); }
CMsgPopDlg* currentPopWindow() { return windows().pop.get(); }
KVAuxMsgListDlg* currentListWindow() {
  ModelessWindows& w = windows();
  return w.modalList ? w.modalList : w.list.get();
}

// Saves the previous modal list and restores it on destruction, so nested modal lists unwind in
// order.
ModalListScope::ModalListScope(KVAuxMsgListDlg& list) : previous_(windows().modalList) { windows().modalList = &list; }
ModalListScope::~ModalListScope() { windows().modalList = previous_; }

int modelessMessage(uintptr_t parent, const QString& title, const QString& text, int buttonFlags,
                    Completion onOk, Completion onCancel) {
  ModelessWindows& w = windows();
  // Callbacks are stored before any early return, so the latest call's callbacks win, even when
  // warnings are off.
  w.messageOk = onOk;
  w.messageCancel = onCancel;
  // With warnings disabled no window opens; OK is answered at once.
  if (!util::gui::WarningDlgs::UserEnabled()) {
    if (onOk) onOk();
    return 1;
  }
  if (w.message) {
    // Reusing the open window changes caption and body only; buttonFlags of this call are ignored.
    w.message->update(title, text);
    return 1;
  }
  if (!platform::ensureApplication()) return 0;
  auto dialog = std::make_unique<KVAuxMsgDlg>(title, text, buttonFlags, true);
  dialog->setFinished(messageFinished);
  // If showing fails, the unique_ptr frees the dialog and the slot stays empty.
  if (!dialog->showModeless(parent)) return 0;
  w.message = std::move(dialog);
  return 1;
}

int modelessMessageList(uintptr_t, const QString& title, const QString& text, int buttonFlags,
                        Completion onOk, Completion onCancel) {
  ModelessWindows& w = windows();
  w.listOk = onOk;
  w.listCancel = onCancel;
  if (w.list) {
    w.list->update(title, text);
    // Reusing the list also empties its lines.
    w.list->clearLines();
    return 1;
  }
  if (!platform::ensureApplication()) return 0;
  auto dialog = std::make_unique<KVAuxMsgListDlg>(title, text, buttonFlags, true);
  dialog->setFinished(listFinished);
  // Without an owner, whatever window the host names.
  if (!dialog->showModeless(0)) return 0;
  w.list = std::move(dialog);
  return 1;
}

int addToMessageList(const QString& line) {
  KVAuxMsgListDlg* list = currentListWindow();
  return list ? list->addLine(line) : -1;
}

int popMessage(const QString& text) {
  ModelessWindows& w = windows();
  if (w.pop) {
    w.pop->setText(text);
    return 1;
  }
  if (!platform::ensureApplication()) return 0;
  auto dialog = std::make_unique<CMsgPopDlg>(text);
  // The pop window retires itself when it closes; there are no host callbacks for it.
  dialog->setClosed([] { retire(windows().pop); });
  if (!dialog->showModeless(0)) return 0;
  w.pop = std::move(dialog);
  return 1;
}

void unPopMessage() {
  // Unpopping goes through onCancel, the same path as closing the pop window.
  if (CMsgPopDlg* pop = windows().pop.get()) pop->onCancel();
}

bool offerToModelessWindows(const KVAuxHostMessage& m) {
  // Only key-down messages are offered; everything else returns false.
  if (m.type != KVAUX_MSG_KEYDOWN) return false;
  ModelessWindows& w = windows();
  if (aimedAt(w.message.get(), m) && w.message->handleHostKey(m.keysym, m.modifiers)) return true;
  // The pop window tries Enter first, then its general key handling.
  if (CMsgPopDlg* pop = w.pop.get(); aimedAt(pop, m) && (pop->handleEnter(m.keysym) || pop->handleHostKey(m.keysym, m.modifiers)))
    return true;
  if (aimedAt(w.list.get(), m) && w.list->handleHostKey(m.keysym, m.modifiers)) return true;
  // A copy: a window that takes the key may close itself.
  const std::vector<ui::Dialog*> others = ui::modelessWindows();
  for (ui::Dialog* d : others) {
    // The three windows already asked are skipped.
    if (d == w.message.get() || d == w.pop.get() || d == w.list.get()) continue;
    if (aimedAt(d, m) && d->handleHostKey(m.keysym, m.modifiers)) return true;
  }
  return false;
}

}  // namespace kvaux::messages
