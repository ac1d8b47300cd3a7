#pragma once
class QPoint;
class QWidget;

namespace kvaux::ui {

// Every control widget carries its id; widgets inside a control (the line
// edit of a spin field) report their control's id.
void setControlId(QWidget* widget, int id);
// IDSTATIC for a widget that is not (inside) a control.
int controlId(const QWidget* widget);
// The id of the control at `pos` (in `window`'s coordinates), or IDSTATIC.
int controlIdAt(QWidget* window, const QPoint& pos);

}  // namespace kvaux::ui
