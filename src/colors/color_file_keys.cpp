#include "colors/color_file_keys.h"

#include "platform/c_format.h"

namespace kvaux {

const std::array<std::string, KVAUX_PALETTE_FILE_COLORS>& colorKeyNames() {
  static const auto names = [] {
    std::array<std::string, KVAUX_PALETTE_FILE_COLORS> out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = platform::formatC("Color%d", int(i));
    return out;
  }();
  return names;
}

}  // namespace kvaux
