/*
 * Copies colours and maps between SchemePalette or ColorFile and ColorKit through ColorKit's
 * index-based calls. Packed colours are split into separate 16-bit components and packed again on
 * the way back.
 */
#include "colors/colorkit_bridge.h"

#include <colorkit/colorkit.h>

#include "colors/color_file.h"
#include "colors/color_scheme.h"

namespace kvaux {

void pushColors(const SchemePalette& palette) {
  // Only the file's colours are pushed, while pullColors reads the whole palette. A push followed
  // by a pull therefore leaves colours from KVAUX_PALETTE_FILE_COLORS up as ColorKit already had
  // them.
  for (uint16_t i = 0; i < KVAUX_PALETTE_FILE_COLORS; ++i) {
    const uint32_t c = palette.colors[i];
    const uint16_t r = uint16_t(redOf(c)), g = uint16_t(greenOf(c)), b = uint16_t(blueOf(c));
    // ColorKit takes the index and the components by address.
    VezezUze_SetColorIndex(&i, &r, &g, &b);
  }
}

void pullColors(SchemePalette& palette) {
  for (uint16_t i = 0; i < KVAUX_PALETTE_COLORS; ++i) {
    uint16_t r = 0, g = 0, b = 0;
    VezezUze_GetColor(&i, &r, &g, &b);
    // packColor keeps only the low byte of each component.
    palette.colors[i] = packColor(r, g, b);
  }
}

void pushMaps(const ColorFile& file) {
  // The map sizes come from ColorFile's arrays, and each index is passed as int.
  for (std::size_t i = 0; i < file.map16To64.size(); ++i) VezezUze_SetColorMap16Index(int(i), file.map16To64[i]);
  for (std::size_t i = 0; i < file.map64To16.size(); ++i) VezezUze_SetColorMap64Index(int(i), file.map64To16[i]);
}

void pullMaps(ColorFile& file) {
  for (std::size_t i = 0; i < file.map16To64.size(); ++i) file.map16To64[i] = VezezUze_GetColorMap16Index(int(i));
  for (std::size_t i = 0; i < file.map64To16.size(); ++i) file.map64To16[i] = VezezUze_GetColorMap64Index(int(i));
}

}  // namespace kvaux
