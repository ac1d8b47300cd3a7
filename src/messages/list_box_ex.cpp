/*
 * A multi-selection list with an always-on scroll bar. Ctrl+A and Ctrl+C are handled here; every
 * other key goes to QListWidget.
 */
#include "messages/list_box_ex.h"

#include <QKeyEvent>

#include <algorithm>
#include <vector>

#include "platform/ui/pickers.h"

namespace kvaux::messages {

CListBoxEx::CListBoxEx() {
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

QString CListBoxEx::selectedText() const {
  std::vector<int> rows;
  for (const QListWidgetItem* item : selectedItems()) rows.push_back(row(item));
  // Rows are sorted so the copied text follows list order, whatever order selectedItems gives.
  std::sort(rows.begin(), rows.end());
  QString text;
  for (int r : rows) text += item(r)->text() + QStringLiteral("\r\n");
  return text;
}

void CListBoxEx::keyPressEvent(QKeyEvent* event) {
  // Ctrl counts only without Alt, and auto-repeated presses fall through, so holding Ctrl+C copies
  // once.
  const bool control = (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier);
  if (control && !event->isAutoRepeat()) {
    if (event->key() == Qt::Key_A) {
      selectAll();
      return;
    }
    if (event->key() == Qt::Key_C) {
      ui::setClipboardText(selectedText());
      return;
    }
  }
  QListWidget::keyPressEvent(event);
}

}  // namespace kvaux::messages
