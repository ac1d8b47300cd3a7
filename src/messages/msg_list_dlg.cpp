/*
 * Builds the message list window, with its body text above a list in one growing pane, and lets
 * the host append lines to the list or empty it.
 */
#include "messages/msg_list_dlg.h"

#include <QPlainTextEdit>

#include "messages/grow_pane.h"
#include "messages/list_box_ex.h"
#include "platform/ui/control_id.h"

namespace kvaux::messages {

KVAuxMsgListDlg::KVAuxMsgListDlg(const QString& title, const QString& text, int buttonFlags, bool modeless)
    : MessageWindow(title, buttonFlags, modeless, "kvaux-_dialogboxes_hidd_kvaux_msg_list_dlg.htm"),
      list_(new CListBoxEx) {
  ui::setControlId(list_, kListId);
  custom(ui::IDSTATIC, {}, new GrowPane(bodyField(), list_, QSize(360, 70), QSize(360, 160)));
  setBody(text);
}

int KVAuxMsgListDlg::addLine(const QString& line) {
  list_->addItem(line);
  return list_->count() - 1;
}

void KVAuxMsgListDlg::clearLines() { list_->clear(); }

}  // namespace kvaux::messages
