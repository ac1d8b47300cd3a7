/*
 * A push button that shows one packed RGB colour as a swatch and lets the user change it in the
 * standard colour dialog. A click opens the dialog with the current colour already chosen. A new,
 * different choice is stored through SetColor and then announced with colorChanged.
 */
#include "colorkit/color_button.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "colorkit/palette.h"
#include "swatch.h"

CColorButton::CColorButton(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &CColorButton::chooseColor);
}

void CColorButton::SetColor(uint32_t packed) {
  // Only the low 24 bits are kept, so a top byte is dropped: 0xFF123456 is stored as 0x123456.
  color_ = packed & 0xFFFFFF;
  update();
}

void CColorButton::GetColor(uint32_t& packed) const { packed = color_; }

QSize CColorButton::sizeHint() const { return {24, 24}; }

void CColorButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  const QRect swatch = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 1, -1, -1);
  colorkit::paintSwatch(painter, swatch, colorkit::toQColor(color_));
}

void CColorButton::chooseColor() {
  const QColor chosen = QColorDialog::getColor(colorkit::toQColor(color_), this);
  // A cancelled dialog gives an invalid colour, and choosing the same colour again emits nothing.
  if (!chosen.isValid() || colorkit::fromQColor(chosen) == color_) return;
  SetColor(colorkit::fromQColor(chosen));
  Q_EMIT colorChanged(color_);
}
