/*
 * Translates between a mask record's packed flag words and the per-item int fields of MaskState,
 * in both directions. Element and option bits go through tables of bit-to-field pairs, so reading
 * and writing share one mapping. Colour and line-font arrays map flag n to bit n.
 */
#include "mask/mask_flags.h"

#include <array>
#include <utility>

namespace kvaux::mask {
namespace {

// Both the reader and the writer walk this one table. So a bit not listed here, such as 2048 or
// 4096, is dropped on read and never written.
constexpr std::pair<uint32_t, int32_t MaskState::*> kElements[] = {
    {kPointBit, &MaskState::point},         {kLineBit, &MaskState::line},
    {kPolylineBit, &MaskState::polyline},   {kArcBit, &MaskState::arc},
    {kSplineBit, &MaskState::spline},       {kLineMeshBit, &MaskState::lineMesh},
    {kSurfaceBit, &MaskState::surface},     {kTextBit, &MaskState::text},
    {kDimensionBit, &MaskState::dimension}, {kVectorBit, &MaskState::vector},
    {kToolPathBit, &MaskState::toolPath},   {kCircleBit, &MaskState::circle},
};

struct LimitBits {
  uint32_t both;
  uint32_t minimumOnly;
  uint32_t maximumOnly;
};
constexpr LimitBits kArcBits{kArcBothBit, kArcMinimumBit, kArcMaximumBit};
constexpr LimitBits kCircleBits{kCircleBothBit, kCircleMinimumBit, kCircleMaximumBit};

// Checks run both, then minimum, then maximum, so a word with several bits of one shape takes the
// first. No bit means no limit.
int32_t limitMode(uint32_t word, LimitBits bits) {
  if (word & bits.both) return kMinimumAndMaximum;
  if (word & bits.minimumOnly) return kMinimumOnly;
  if (word & bits.maximumOnly) return kMaximumOnly;
  return kNoLimit;
}

// An unknown mode gives no bits, which reads back as no limit.
uint32_t limitBits(int32_t mode, LimitBits bits) {
  switch (mode) {
    case kMinimumAndMaximum: return bits.both;
    case kMinimumOnly: return bits.minimumOnly;
    case kMaximumOnly: return bits.maximumOnly;
    default: return 0;
  }
}

// One check box a bit, bit n for flag n.
template <typename Word, std::size_t N>
Word packFlags(const std::array<int32_t, N>& flags) {
  // Example: flags {1, 0, 1} give 0b101.
  Word word = 0;
  for (std::size_t n = 0; n < N; ++n)
    if (flags[n]) word |= Word{1} << n;
  return word;
}

template <typename Word, std::size_t N>
void unpackFlags(std::array<int32_t, N>& flags, Word word) {
  // Each field gets exactly 0 or 1.
  for (std::size_t n = 0; n < N; ++n) flags[n] = (word >> n) & 1u;
}

}  // namespace

void setElementFlags(MaskState& state, uint32_t word) {
  for (const auto& [bit, field] : kElements) state.*field = (word & bit) ? 1 : 0;
}

uint32_t elementFlags(const MaskState& state) {
  uint32_t word = 0;
  for (const auto& [bit, field] : kElements)
    if (state.*field) word |= bit;
  return word;
}

void setColourFlags(MaskState& state, uint64_t word) { unpackFlags(state.colours, word); }

uint64_t colourFlags(const MaskState& state) { return packFlags<uint64_t>(state.colours); }

void setLineFontFlags(MaskState& state, uint32_t word) { unpackFlags(state.lineFonts, word); }

uint32_t lineFontFlags(const MaskState& state) { return packFlags<uint32_t>(state.lineFonts); }

// Reading and then writing gives the word back, except for bits outside the option set and all but
// the first limit bit of each shape.
void setOptionFlags(MaskState& state, uint32_t word) {
  state.centreline = (word & kCentrelineBit) ? 1 : 0;
  state.arcLimitMode = limitMode(word, kArcBits);
  state.circleLimitMode = limitMode(word, kCircleBits);
}

uint32_t optionFlags(const MaskState& state) {
  uint32_t word = state.centreline ? uint32_t{kCentrelineBit} : 0u;
  return word | limitBits(state.arcLimitMode, kArcBits) | limitBits(state.circleLimitMode, kCircleBits);
}

}  // namespace kvaux::mask
