/*
 * Tags each control widget with an id held in a Qt dynamic property. Lookups walk up the parent
 * widgets to the window, so a widget inside a control reports that control's id.
 */
#include "platform/ui/control_id.h"

#include <QPoint>
#include <QVariant>
#include <QWidget>

#include "platform/ui/ids.h"

namespace kvaux::ui {
namespace {
constexpr char kProperty[] = "kvauxControlId";
}

void setControlId(QWidget* widget, int id) { widget->setProperty(kProperty, id); }

int controlId(const QWidget* widget) {
  // The walk stops at the window, so an id on a widget outside it is never found.
  for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    QVariant v = w->property(kProperty);
    if (v.isValid()) return v.toInt();
  }
  return IDSTATIC;
}

int controlIdAt(QWidget* window, const QPoint& pos) {
  QWidget* child = window->childAt(pos);
  return child ? controlId(child) : IDSTATIC;
}

}  // namespace kvaux::ui
