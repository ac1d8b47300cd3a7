#pragma once
// Access to the host's bitmaps.
#include <kvaux/records.h>

#include <cstdint>

namespace kvaux::toolbars {

// A bitmap the library can read and write: pixels present, the one format,
// a positive size, and rows at least as long as its width.
inline bool isUsable(const KVAuxBitmap* b) {
  return b && b->pixels && b->format == KVAUX_BITMAP_ARGB32 && b->width > 0 && b->height > 0 &&
         int64_t{b->stride} >= int64_t{b->width} * 4;
}

}  // namespace kvaux::toolbars
