#pragma once
// The store's traffic with ColorKit: palette colours in and out, and the two
// colour maps.
#include <kvaux/records.h>

#include <array>

namespace kvaux {

struct ColorFile;

// Colours 0-63 of the palette become ColorKit's.
void pushColors(const SchemePalette& palette);
// All of ColorKit's palette colours into `palette`.
void pullColors(SchemePalette& palette);
void pushMaps(const ColorFile& file);
void pullMaps(ColorFile& file);

}  // namespace kvaux
