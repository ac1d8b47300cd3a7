#include "swatch.h"

#include <QPainter>
#include <QPen>

namespace colorkit {

QColor contrastingColor(const QColor& fill) {
  // Perceived brightness, weighted as the eye weighs the three primaries.
  const int brightness = (299 * fill.red() + 587 * fill.green() + 114 * fill.blue()) / 1000;
  return brightness >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

void paintSwatch(QPainter& painter, const QRect& rect, const QColor& fill, SwatchMark mark) {
  const QColor outline = contrastingColor(fill);
  painter.save();
  painter.fillRect(rect, fill);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(outline, 1));
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
  // The current colour gets a solid inner frame, the keyboard cursor a
  // dashed one; both together stay distinguishable.
  if (mark == SwatchMark::Current || mark == SwatchMark::CurrentAndCursor) {
    painter.setPen(QPen(outline, 2));
    painter.drawRect(rect.adjusted(3, 3, -4, -4));
  }
  if (mark == SwatchMark::Cursor || mark == SwatchMark::CurrentAndCursor) {
    painter.setPen(QPen(outline, 1, Qt::DashLine));
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
  }
  painter.restore();
}

}  // namespace colorkit
