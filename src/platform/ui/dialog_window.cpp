#include "platform/ui/dialog_window.h"

#include <QCursor>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QWhatsThis>
#include <QWidget>

#include "platform/ui/control_id.h"
#include "platform/ui/dialog.h"

namespace kvaux::ui {

DialogWindow::DialogWindow(Dialog& owner) : owner_(owner) {}

void DialogWindow::reject() { owner_.onCancel(); }

bool DialogWindow::event(QEvent* event) {
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
    // Shift+F1 is the keyboard's way to the caption's "?" button, which
    // many window managers do not draw.
    if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier)
      QWhatsThis::enterWhatsThisMode();
    else
      owner_.helpAt(QCursor::pos());
    return true;
  }
  return QDialog::event(event);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::WhatsThis: {
      // A click in context-help mode: the help command for the point.
      auto* help = static_cast<QHelpEvent*>(event);
      owner_.helpAt(help->globalPos());
      help->accept();
      QWhatsThis::leaveWhatsThisMode();
      return true;
    }
    case QEvent::FocusOut:
      owner_.focusLeft(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(event)->reason());
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace kvaux::ui
