// The modal message calls: each window lives on the stack of its call.
#include "messages/messages.h"
#include "messages/msg_dlg.h"
#include "messages/msg_list_dlg.h"
#include "messages/save_discard_dlg.h"
#include "messages/list_registry.h"
#include "platform/qt_application.h"

namespace kvaux::messages {

int modalMessage(uintptr_t parent, const QString& title, const QString& text, int buttonFlags) {
  if (!platform::ensureApplication()) return -1;
  KVAuxMsgDlg dialog(title, text, buttonFlags, false);
  return dialog.runModal(parent);
}

int modalMessageList(uintptr_t parent, const QString& title, const QString& text, int buttonFlags) {
  if (!platform::ensureApplication()) return -1;
  KVAuxMsgListDlg dialog(title, text, buttonFlags, false);
  // Lines the host adds while the list runs go into it.
  ModalListScope current(dialog);
  return dialog.runModal(parent);
}

int saveDiscardChanges(const QString& name) {
  if (!platform::ensureApplication()) return CSaveDiscardDlg::kCancel;
  CSaveDiscardDlg dialog(name);
  return dialog.ask();
}

}  // namespace kvaux::messages
