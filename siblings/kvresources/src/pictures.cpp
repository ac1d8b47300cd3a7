/*
 * Draws the library's small icons on demand. Each function paints through drawn into a
 * transparent, antialiased pixmap sized in device-independent pixels, then pairs the icon with its
 * spoken name. Nothing is cached, so every call paints anew.
 */
#include "kvresources/pictures.h"

#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace kvres {
namespace {

// A transparent pixmap of `width` × `height` device-independent pixels at
// the screen's pixel ratio, painted by `draw`.
template <typename Draw>
QIcon drawn(int width, int height, Draw draw) {
  // Without a QGuiApplication the ratio falls back to 1.
  const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  // At ratio 2, a 64 x 12 icon gets a 128 x 24 pixmap but is still painted in 64 x 12 coordinates.
  QPixmap pixmap(QSize(width, height) * ratio);
  pixmap.setDevicePixelRatio(ratio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  return QIcon(pixmap);
}

}  // namespace

Picture lineFont(int font) {
  // Dash patterns in units of the pen width, in the order of the names below; an empty list keeps
  // the line solid.
  static const QList<qreal> kDashes[kLineFontCount] = {
      {}, {6, 3}, {1, 3}, {12, 3, 3, 3}, {12, 3, 3, 3, 3, 3}, {3, 3}, {8, 3, 1, 3},
  };
  // Out-of-range fonts are clamped: -1 draws Solid and 9 draws Dash dot.
  font = std::clamp(font, 0, kLineFontCount - 1);
  QIcon icon = drawn(64, 12, [font](QPainter& p) {
    QPen pen(Qt::black, 1.5);
    if (!kDashes[font].isEmpty()) pen.setDashPattern(kDashes[font]);
    p.setPen(pen);
    p.drawLine(QPointF(2, 6), QPointF(62, 6));
  });
  static const char* const kNames[kLineFontCount] = {"Solid",   "Dashed", "Dotted",  "Center",
                                                     "Phantom", "Hidden", "Dash dot"};
  return {icon, QString::fromLatin1(kNames[font])};
}

Picture radiusOrDiameter(bool radius) {
  QIcon icon = drawn(20, 20, [radius](QPainter& p) {
    p.setPen(QPen(Qt::black, 1.2));
    p.drawEllipse(QPointF(10, 10), 8, 8);
    p.setPen(QPen(Qt::darkBlue, 1.6));
    // The radius line starts at the centre and the diameter line at the left edge; both end at the
    // right edge.
    p.drawLine(QPointF(radius ? 10 : 2, 10), QPointF(18, 10));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(10, 10), 1.3, 1.3);
  });
  return {icon, radius ? QStringLiteral("Radius") : QStringLiteral("Diameter")};
}

}  // namespace kvres
