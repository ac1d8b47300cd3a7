#pragma once
// How every ColorKit control draws a colour: filled, with an outline that
// stands out against the fill (black on light colours, white on dark), so a
// swatch stays visible on any background.
#include <QColor>
#include <QRect>

class QPainter;

namespace colorkit {

QColor contrastingColor(const QColor& fill);

enum class SwatchMark { None, Current, Cursor, CurrentAndCursor };

void paintSwatch(QPainter& painter, const QRect& rect, const QColor& fill, SwatchMark mark = SwatchMark::None);

}  // namespace colorkit
