#pragma once
// Sizing and placement of the custom message box, apart from its widgets.
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

namespace kvaux::messages {

// The body's size: the narrowest width (found by bisection between 0 and
// `screenWidth`) at which the text needs no more height than it needs at the
// first probe, half the screen wide, with that height. `heightAt` answers
// the height the text asks for at a width. The bisection's last probe may
// be a width that is too narrow; it is not taken, or a text that fits on
// one line would wrap.
QSize fitBodySize(const std::function<int(int width)>& heightAt, int screenWidth);

struct CustomBoxGeometry {
  QSize client;
  QRect icon;
  QRect body;
  QPoint buttons[3];
};

// `icon` is empty when the box has no icon; the three buttons are
// `buttonSize` each, `buttonGap` apart.
CustomBoxGeometry layOutCustomBox(QSize body, QSize icon, QSize buttonSize, int buttonGap);

}  // namespace kvaux::messages
