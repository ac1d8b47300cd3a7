#pragma once
// Masks with distinct content, the same in the tests and the worker
// processes that save them.
#include <string>

#include "mask/mask_state.h"

namespace kvaux::test {

inline mask::MaskState sampleMask(const std::string& name, int seed) {
  mask::MaskState state;
  state.name = name;
  for (std::size_t n = 0; n < state.colours.size(); ++n) state.colours[n] = ((n * 7 + seed) % 3) == 0;
  state.line = seed % 2;
  state.spline = 0;
  state.circleAsRadius = seed % 2;
  state.circleMin = 0.25 * seed;
  state.circleMax = -1;
  state.arcMin = 1.0 / 3.0;
  state.arcMax = 1000.0 + seed;
  state.layers = std::to_string(seed) + ",900-1039";
  state.lineFonts = {1, 0, 1, 0, 1, 0, seed % 2};
  return state;
}

}  // namespace kvaux::test
