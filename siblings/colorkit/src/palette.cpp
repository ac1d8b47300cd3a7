// Palette storage and the C functions over it. Everything runs on the host's
// user-interface thread, so the tables are plain arrays.
#include <algorithm>
#include <array>

#include "colorkit/colorkit.h"
#include "colorkit/palette.h"

namespace colorkit {
namespace {

std::array<uint32_t, COLORKIT_PALETTE_SIZE> colors{};
std::array<uint32_t, COLORKIT_MAP16_SIZE> colors16{};
std::array<int, COLORKIT_MAP16_SIZE> map16To64{};
std::array<int, COLORKIT_PICK_COLORS> map64To16{};

bool inPalette(const uint16_t* index) { return index && *index < COLORKIT_PALETTE_SIZE; }

template <std::size_t N>
bool inRange(const std::array<int, N>&, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < N;
}

int component(uint16_t value) { return std::min<int>(value, 255); }

}  // namespace

uint32_t paletteColor(int index) {
  return index >= 0 && index < COLORKIT_PALETTE_SIZE ? colors[static_cast<std::size_t>(index)] : 0;
}

uint32_t color16(int index) {
  return index >= 0 && index < COLORKIT_MAP16_SIZE ? colors16[static_cast<std::size_t>(index)] : 0;
}

namespace {

PaletteNotifier* madeNotifier = nullptr;

// Nobody can listen before the notifier is made, so until then a change is
// not signalled: setting the palette at start-up makes no QObject, which
// would start Qt's per-thread data in a host that has not started Qt.
void notifyPaletteChanged() {
  if (madeNotifier) Q_EMIT madeNotifier->paletteChanged();
}

}  // namespace

PaletteNotifier& paletteNotifier() {
  static PaletteNotifier notifier;
  madeNotifier = &notifier;
  return notifier;
}

}  // namespace colorkit

using namespace colorkit;

extern "C" {

COLORKIT_API int VezezUze_SetColorIndex(const uint16_t* index, const uint16_t* red, const uint16_t* green,
                                        const uint16_t* blue) {
  if (!inPalette(index) || !red || !green || !blue) return 0;
  const uint32_t packed = pack(component(*red), component(*green), component(*blue));
  uint32_t& entry = colors[*index];
  if (entry != packed) {
    entry = packed;
    notifyPaletteChanged();
  }
  return 1;
}

COLORKIT_API int VezezUze_GetColor(const uint16_t* index, uint16_t* red, uint16_t* green, uint16_t* blue) {
  if (!inPalette(index) || !red || !green || !blue) return 0;
  const uint32_t packed = colors[*index];
  *red = packed & 0xFF;
  *green = (packed >> 8) & 0xFF;
  *blue = (packed >> 16) & 0xFF;
  return 1;
}

COLORKIT_API void VezezUze_Create16Pallette(void) {
  for (std::size_t i = 0; i < colors16.size(); ++i) {
    const int source = map16To64[i];
    colors16[i] = source >= 0 && source < COLORKIT_PICK_COLORS ? colors[static_cast<std::size_t>(source)] : 0;
  }
  notifyPaletteChanged();
}

COLORKIT_API int VezezUze_SetColorMap16Index(int index, int value) {
  if (!inRange(map16To64, index)) return 0;
  map16To64[static_cast<std::size_t>(index)] = value;
  return 1;
}

COLORKIT_API int VezezUze_GetColorMap16Index(int index) {
  return inRange(map16To64, index) ? map16To64[static_cast<std::size_t>(index)] : 0;
}

COLORKIT_API int VezezUze_SetColorMap64Index(int index, int value) {
  if (!inRange(map64To16, index)) return 0;
  map64To16[static_cast<std::size_t>(index)] = value;
  return 1;
}

COLORKIT_API int VezezUze_GetColorMap64Index(int index) {
  return inRange(map64To16, index) ? map64To16[static_cast<std::size_t>(index)] : 0;
}

}  // extern "C"
