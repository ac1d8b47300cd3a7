/*
 * A small swatch widget that shows either a palette entry by index or a fixed RGB colour. It can
 * be made selectable, and then a left click or Space toggles it. An index_ of -1 marks the
 * fixed-colour mode; otherwise color() reads the shared palette, and a palette change repaints the
 * cell only in that case. setSelected emits selectionChanged only when the state really changes.
 */
#include "colorkit/color_cell.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "colorkit/palette.h"
#include "swatch.h"

CColorCell::CColorCell(QWidget* parent) : QWidget(parent) {
  connect(&colorkit::paletteNotifier(), &colorkit::PaletteNotifier::paletteChanged, this, [this] {
    if (index_ >= 0) update();
  });
}

void CColorCell::SetColorIndex(int index) {
  // Negative indexes become 0, so -1 stays reserved for the fixed-colour mode that SetColor sets.
  index_ = std::max(index, 0);
  update();
}

void CColorCell::SetColor(int red, int green, int blue) {
  index_ = -1;
  fixed_ = colorkit::pack(red, green, blue);
  update();
}

void CColorCell::SetSelectable(int selectable) {
  selectable_ = selectable != 0;
  setFocusPolicy(selectable_ ? Qt::StrongFocus : Qt::NoFocus);
  // Turning selection off also clears any selection, and that emits selectionChanged(false) if the
  // cell was selected.
  if (!selectable_) setSelected(false);
}

void CColorCell::setSelected(bool selected) {
  if (selected == selected_) return;
  selected_ = selected;
  update();
  Q_EMIT selectionChanged(selected_);
}

uint32_t CColorCell::color() const { return index_ >= 0 ? colorkit::paletteColor(index_) : fixed_; }

QSize CColorCell::sizeHint() const { return {20, 20}; }

void CColorCell::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The cursor mark shows only on a selectable cell that holds the keyboard focus.
  const bool focused = selectable_ && hasFocus();
  const colorkit::SwatchMark mark = selected_ && focused ? colorkit::SwatchMark::CurrentAndCursor
                                    : selected_          ? colorkit::SwatchMark::Current
                                    : focused            ? colorkit::SwatchMark::Cursor
                                                         : colorkit::SwatchMark::None;
  colorkit::paintSwatch(painter, rect(), colorkit::toQColor(color()), mark);
}

void CColorCell::mouseReleaseEvent(QMouseEvent* event) {
  // The release must land inside the cell, so a press dragged out and released elsewhere toggles
  // nothing.
  if (selectable_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    setSelected(!selected_);
}

void CColorCell::keyPressEvent(QKeyEvent* event) {
  if (selectable_ && event->key() == Qt::Key_Space)
    setSelected(!selected_);
  else
    QWidget::keyPressEvent(event);
}
