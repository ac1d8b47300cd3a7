/*
 * Computes the custom message box's geometry as plain numbers, apart from any widget. fitBodySize
 * bisects for the narrowest body width whose text height stays at the height of the first probe.
 * layOutCustomBox then places the icon, the body and a centred row of three buttons inside
 * 10-pixel margins. The dialog measures its widgets, calls these two in that order and applies the
 * result.
 */
#include "messages/custom_box_layout.h"

#include <algorithm>

namespace kvaux::messages {

QSize fitBodySize(const std::function<int(int width)>& heightAt, int screenWidth) {
  int low = 0;
  int high = screenWidth;
  // The first probe, at half the screen width, sets this height; later probes only compare against
  // it. With screenWidth 0 the loop never runs and the result is 0x0.
  int reference = -1;
  QSize narrowest(0, 0);
  while (low < high) {
    const int width = (low + high) / 2;
    const int height = heightAt(width);
    if (reference < 0) reference = height;
    if (height <= reference) {
      narrowest = QSize(width, height);
      high = width - 1;
    } else {
      low = width + 1;
    }
  }
  return narrowest;
}

CustomBoxGeometry layOutCustomBox(QSize body, QSize icon, QSize buttonSize, int buttonGap) {
  CustomBoxGeometry g;
  // The icon takes its width plus a 10-pixel gap before the body.
  const int extra = icon.isEmpty() ? 0 : icon.width() + 10;
  const int contentWidth = body.width() + extra;
  const int contentHeight = std::max(body.height(), icon.isEmpty() ? 0 : icon.height());
  // With 75-wide buttons 10 apart the row spans 3*75 + 2*10 = 245.
  const int rowSpan = 3 * buttonSize.width() + 2 * buttonGap;
  // A 10-pixel margin on each side; the height adds 10 above the content, 10 between content and
  // buttons and 10 below them.
  g.client = QSize(std::max(contentWidth, rowSpan) + 20, contentHeight + buttonSize.height() + 30);
  g.icon = icon.isEmpty() ? QRect() : QRect(QPoint(10, 10), icon);
  // Body 300 wide, icon 32: extra is 42 and the client width is 362, so x = (362 - 300 + 42) / 2 =
  // 52, which is 10 past the icon's right edge at 42.
  g.body = QRect((g.client.width() - body.width() + extra) / 2, 10, body.width() + 2, body.height());
  const int left = (g.client.width() - rowSpan) / 2;
  const int top = g.client.height() - buttonSize.height() - 10;
  for (int i = 0; i < 3; ++i) g.buttons[i] = QPoint(left + i * (buttonSize.width() + buttonGap), top);
  return g;
}

}  // namespace kvaux::messages
