/*
 * Builds the palette key names once on first use.
 */
#include "colors/color_file_keys.h"

namespace kvaux {

const std::array<std::string, KVAUX_PALETTE_FILE_COLORS>& colorKeyNames() {
  static const auto names = [] {
    std::array<std::string, KVAUX_PALETTE_FILE_COLORS> out;
    // Entry i is "Color" followed by i, so entry 5 is "Color5".
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = "Color" + std::to_string(i);
    return out;
  }();
  return names;
}

}  // namespace kvaux
