/*
 * Builds the message window: the body field sits in a pane that grows with the window from 340 by
 * 120, then receives the text.
 */
#include "messages/msg_dlg.h"

#include <QPlainTextEdit>

#include "messages/grow_pane.h"

namespace kvaux::messages {

KVAuxMsgDlg::KVAuxMsgDlg(const QString& title, const QString& text, int buttonFlags, bool modeless)
    : MessageWindow(title, buttonFlags, modeless, "kvaux-_dialogboxes_hidd_kvaux_msg_dlg.htm") {
  custom(ui::IDSTATIC, {}, new GrowPane(bodyField(), nullptr, QSize(340, 120), {}));
  setBody(text);
}

}  // namespace kvaux::messages
