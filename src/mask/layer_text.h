#pragma once
// The text form of a layer set: layer numbers and first-last ranges joined
// by commas ("1,3,5-12").
#include <kvaux/records.h>

#include <string>
#include <string_view>

namespace kvaux::mask {

// Spaces are ignored; so are empty pieces (",," or a trailing comma). A
// piece with "-" is a range (a missing end makes it one layer), any other
// piece one layer. Numbers are C integers of automatic
// base ("0x1f", "017", "42"); text that is no number reads as 0. Layers
// outside 0 to 1039 are left out, so a range is clipped to them.
LayerSet layerSetFromText(std::string_view text);

// Runs of two or more layers as "first-last", single layers as "n", in
// ascending order; the empty set gives "".
std::string layerTextFromSet(const LayerSet& set);

bool hasLayer(const LayerSet& set, int layer);

}  // namespace kvaux::mask
