/*
 * Paints the library icon in code at 16 and 32 pixels: a rounded blue balloon with a tail and
 * three white lines, the last one shorter.
 */
#include "messages/library_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace kvaux::messages {
namespace {

QPixmap balloon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawing on a 16-unit grid scales the same shape to each size; at 32 pixels a unit is 2 pixels.
  const qreal unit = size / 16.0;
  QPainterPath shape;
  shape.addRoundedRect(QRectF(unit, unit, 14 * unit, 10 * unit), 2 * unit, 2 * unit);
  QPolygonF tail;
  tail << QPointF(4 * unit, 10.5 * unit) << QPointF(4 * unit, 15 * unit) << QPointF(8 * unit, 10.5 * unit);
  shape.addPolygon(tail);
  // simplified() merges the rectangle and tail into one outline before filling.
  p.fillPath(shape.simplified(), QColor(0x2b, 0x5c, 0x9e));
  p.setPen(QPen(Qt::white, unit));
  for (int line = 0; line < 3; ++line) {
    const qreal y = (3.5 + 2.5 * line) * unit;
    p.drawLine(QPointF(3.5 * unit, y), QPointF((line == 2 ? 9 : 12.5) * unit, y));
  }
  return pixmap;
}

}  // namespace

QIcon libraryIcon() {
  QIcon icon;
  for (int size : {16, 32}) icon.addPixmap(balloon(size));
  return icon;
}

}  // namespace kvaux::messages
