#pragma once
#include <QListWidget>

namespace kvaux::messages {

// A list whose lines can be selected with Ctrl+A and copied with Ctrl+C, as
// plain text with every selected line followed by "\r\n", in list order.
class CListBoxEx : public QListWidget {
 public:
  CListBoxEx();
  QString selectedText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace kvaux::messages
