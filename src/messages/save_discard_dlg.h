#pragma once
#include <QString>

#include "platform/ui/dialog.h"

namespace kvaux::messages {

// "Do you want to save the changes you made to <name>?" with the answers
// save 0, discard 1 and cancel 2 (also Escape and closing the window).
class CSaveDiscardDlg : public ui::Dialog {
 public:
  enum Answer { kSave = 0, kDiscard = 1, kCancel = 2 };
  inline static constexpr int kIconId = 1139, kTextId = 1140, kDiscardId = 1141, kSaveId = 1142, kCancelId = 3;

  explicit CSaveDiscardDlg(const QString& name);
  int ask(uintptr_t parentWindow = 0);

 private:
  void answer(Answer a);
  int answer_ = kCancel;
};

}  // namespace kvaux::messages
