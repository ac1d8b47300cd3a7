#pragma once
#include "messages/message_window.h"

namespace kvaux::messages {

class CListBoxEx;

inline constexpr int kListId = 1051;

// The message list window: a text over a list of lines that grows while the
// window is open. The two share the window's height changes half and half.
class KVAuxMsgListDlg : public MessageWindow {
 public:
  KVAuxMsgListDlg(const QString& title, const QString& text, int buttonFlags, bool modeless);

  // Index of the new line.
  int addLine(const QString& line);
  void clearLines();
  CListBoxEx* list() const { return list_; }

 private:
  CListBoxEx* list_;
};

}  // namespace kvaux::messages
