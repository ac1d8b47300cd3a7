#include "platform/ui/widget_parts.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>

namespace kvaux::ui {

QLineEdit* lineEditOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->findChild<QLineEdit*>();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return nullptr;
}

}  // namespace kvaux::ui
