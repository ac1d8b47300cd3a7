#pragma once
#include "messages/message_window.h"

namespace kvaux::messages {

// The message window: the body in a read-only field that follows the
// window's size.
class KVAuxMsgDlg : public MessageWindow {
 public:
  KVAuxMsgDlg(const QString& title, const QString& text, int buttonFlags, bool modeless);
};

}  // namespace kvaux::messages
