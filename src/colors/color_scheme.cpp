/*
 * Converts between a full ColorScheme and the compact StoredScheme. Storing drops trailing black
 * colours, and expanding lets a zeroed palette supply them again.
 */
#include "colors/color_scheme.h"

#include <algorithm>
#include <iterator>

namespace kvaux {

StoredScheme::StoredScheme(const ColorScheme& scheme)
    : key(scheme.key),
      name(scheme.name),
      maxColors(scheme.palette.MaxColors),
      extra(scheme.extra) {
  const auto& all = scheme.palette.colors;
  // The search runs from the end, and base() of the found reverse iterator is one past the last
  // non-zero colour. For example, {5,0,7,0,0} keeps three colours, and an all-black palette keeps
  // none.
  const auto last = std::find_if(std::rbegin(all), std::rend(all), [](uint32_t c) { return c != 0; });
  colors.assign(std::begin(all), last.base());
  std::copy(std::begin(scheme.palette.entityColors), std::end(scheme.palette.entityColors), entityColors.begin());
}

ColorScheme StoredScheme::expanded() const {
  // The palette is value-initialised, so every colour past colors.size() stays 0 after the copy.
  ColorScheme scheme{key, name, {}, extra};
  std::copy(colors.begin(), colors.end(), scheme.palette.colors);
  scheme.palette.MaxColors = maxColors;
  std::copy(entityColors.begin(), entityColors.end(), scheme.palette.entityColors);
  return scheme;
}

}  // namespace kvaux
