#pragma once
// The C++ side of the palette: packed colours as QColor, the derived
// 16-colour palette, and the notification swatches repaint on.
#include <QColor>
#include <QObject>

#include <cstdint>

#include "colorkit/export.h"

namespace colorkit {

// Black for an index outside the palette.
COLORKIT_API uint32_t paletteColor(int index);
// Entry of the 16-colour palette as the last VezezUze_Create16Pallette made it.
COLORKIT_API uint32_t color16(int index);

constexpr uint32_t pack(int red, int green, int blue) {
  return uint32_t(red & 0xFF) | uint32_t(green & 0xFF) << 8 | uint32_t(blue & 0xFF) << 16;
}
inline QColor toQColor(uint32_t packed) { return QColor(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF); }
inline uint32_t fromQColor(const QColor& c) { return pack(c.red(), c.green(), c.blue()); }

// Emits paletteChanged whenever a palette colour or the 16-colour palette
// changes, on the thread that changed it.
class COLORKIT_API PaletteNotifier : public QObject {
  Q_OBJECT
 Q_SIGNALS:
  void paletteChanged();
};

COLORKIT_API PaletteNotifier& paletteNotifier();

}  // namespace colorkit
