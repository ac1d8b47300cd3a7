#pragma once
#include <QDialog>

namespace kvaux::ui {

class Dialog;

// The top-level window of a Dialog: routes Escape and closing to the
// dialog's Cancel, F1 and context-help clicks to its help command, and the
// focus changes of its fields to the dialog.
class DialogWindow : public QDialog {
 public:
  explicit DialogWindow(Dialog& owner);
  void reject() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Dialog& owner_;
};

}  // namespace kvaux::ui
