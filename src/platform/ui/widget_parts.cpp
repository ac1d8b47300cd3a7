/*
 * Finds the line edit inside controls that take typed text, and links a slider to its readout
 * through a dynamic property on the slider, so the link needs no extra member.
 */
#include "platform/ui/widget_parts.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVariant>

namespace kvaux::ui {

QLineEdit* lineEditOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  // The spin box's editor is found as its child line edit.
  if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return s->findChild<QLineEdit*>();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->lineEdit();
  return nullptr;
}

void setReadoutOf(QWidget* slider, QWidget* readout) {
  slider->setProperty("kvauxReadout", QVariant::fromValue(static_cast<QObject*>(readout)));
}

QWidget* readoutOf(QWidget* slider) {
  return slider ? qobject_cast<QWidget*>(slider->property("kvauxReadout").value<QObject*>()) : nullptr;
}

}  // namespace kvaux::ui
