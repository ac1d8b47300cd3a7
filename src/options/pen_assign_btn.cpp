/*
 * Draws the button as a colour swatch. paintEvent paints the style's bevel with the text cleared,
 * fills the content rectangle with the palette colour of colorIndex_, and centres the pen number
 * on it. setPen stores a new number and schedules a repaint.
 */
#include "options/pen_assign_btn.h"

#include <colorkit/palette.h>

#include <QPainter>
#include <QStyleOptionButton>

namespace kvaux::options {

CPenAssignBtn::CPenAssignBtn(int colorIndex, QWidget* parent) : QPushButton(parent), colorIndex_(colorIndex) {
  setAccessibleName(QStringLiteral("Color %1").arg(colorIndex));
}

void CPenAssignBtn::setPen(int pen) {
  pen_ = pen;
  update();
}

void CPenAssignBtn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
  const QRect face = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(1, 1, -1, -1);
  const QColor color = colorkit::toQColor(colorkit::paletteColor(colorIndex_));
  painter.fillRect(face, color);
  // The test is on the sum of the channels. Dark red (128, 0, 0) sums to 128 and gets white; pure
  // blue (0, 0, 255) sums to 255 and gets black.
  painter.setPen(color.red() + color.green() + color.blue() < 129 ? Qt::white : Qt::black);
  painter.drawText(face, Qt::AlignCenter, QString::number(pen_));
}

}  // namespace kvaux::options
