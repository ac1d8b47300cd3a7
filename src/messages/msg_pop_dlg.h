#pragma once
#include <QObject>
#include <QString>

#include <functional>

#include "platform/ui/dialog.h"

class QLabel;

namespace kvaux::messages {

// The pop message: a small window with one text that the host raises around
// long work. Enter or Escape close it; it has no buttons.
class CMsgPopDlg : public ui::Dialog {
 public:
  explicit CMsgPopDlg(const QString& text);
  ~CMsgPopDlg() override;

  void setText(const QString& text);
  QString text() const;
  // Called once the user closed the window with Enter or Escape.
  void setClosed(std::function<void()> closed) { closed_ = std::move(closed); }
  // Enter of the host's own loop (Escape goes through onCancel).
  bool handleEnter(uint32_t keysym);

  void onOk() override;
  void onCancel() override;

 private:
  class EnterFilter;
  QLabel* text_;
  EnterFilter* filter_;
  std::function<void()> closed_;
};

}  // namespace kvaux::messages
