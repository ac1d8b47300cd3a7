/*
 * A push button that shows a palette entry and, when clicked, opens the colour picker just below
 * itself. SubclassButton binds it to a caller's index variable, an optional dialog parent, a
 * control id and a callback. After a successful pick, the new index goes in order to the swatch,
 * the bound variable, the colorPicked signal and the callback. Palette changes repaint the button.
 */
#include "colorkit/pick_color_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "colorkit/colorkit.h"
#include "colorkit/palette.h"
#include "swatch.h"

PickColorButton::PickColorButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &PickColorButton::pick);
  connect(&colorkit::paletteNotifier(), &colorkit::PaletteNotifier::paletteChanged, this,
          qOverload<>(&QWidget::update));
}

int PickColorButton::SubclassButton(uint16_t* index, int controlId, QWidget* parentDialog, Notify notify,
                                    void* context) {
  if (!index) return 0;
  // The dialog is adopted as parent only when the button has no parent yet.
  if (parentDialog && !parentWidget()) setParent(parentDialog);
  bound_ = index;
  controlId_ = controlId;
  notify_ = notify;
  context_ = context;
  SetColorIndex(*index);
  return 1;
}

void PickColorButton::SetColorIndex(uint16_t index) {
  shown_ = index;
  update();
}

QSize PickColorButton::sizeHint() const { return {40, 22}; }

void PickColorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  const QRect swatch = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 2, -2, -2);
  colorkit::paintSwatch(painter, swatch, colorkit::toQColor(colorkit::paletteColor(shown_)));
}

void PickColorButton::pick() {
  uint16_t index = shown_;
  const QPoint below = mapToGlobal(rect().bottomLeft());
  // The picker opens one pixel below the button's bottom-left corner, and a cancelled pick changes
  // nothing.
  if (!VezezUze_PickColor(&index, below.x(), below.y() + 1, 1, 1, 3)) return;
  SetColorIndex(index);
  if (bound_) *bound_ = index;
  Q_EMIT colorPicked(index);
  if (notify_) notify_(controlId_, context_);
}
