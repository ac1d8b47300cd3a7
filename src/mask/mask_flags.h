#pragma once
// The flag words of a MaskRecord and the MaskState fields they stand for.
#include <cstdint>

#include "mask/mask_state.h"

namespace kvaux::mask {

// Element type bits, the same in the record's available-types and element
// flag words.
enum ElementBit : uint32_t {
  kPointBit = 1,
  kLineBit = 2,
  kPolylineBit = 4,
  kArcBit = 8,
  kSplineBit = 16,
  kLineMeshBit = 32,
  kSurfaceBit = 64,
  kTextBit = 128,
  kDimensionBit = 256,
  kVectorBit = 512,
  kToolPathBit = 1024,
  kCircleBit = 8192,
};

// Option flag bits: the centreline, then the arc and circle limit modes.
enum OptionBit : uint32_t {
  kCentrelineBit = 1,
  kArcBothBit = 2,
  kCircleBothBit = 4,
  kArcMinimumBit = 8,
  kArcMaximumBit = 16,
  kCircleMinimumBit = 32,
  kCircleMaximumBit = 64,
};

// Each reader sets the state's fields from the word (1 for a set bit, 0
// otherwise); each writer builds the word from fields that are not 0.
void setElementFlags(MaskState& state, uint32_t word);
uint32_t elementFlags(const MaskState& state);

void setColourFlags(MaskState& state, uint64_t word);
uint64_t colourFlags(const MaskState& state);

void setLineFontFlags(MaskState& state, uint32_t word);
uint32_t lineFontFlags(const MaskState& state);

// A word with several bits of one limit mode reads as the first of "both",
// "minimum only", "maximum only"; a mode other than -1, 1 or 2 writes no bit.
void setOptionFlags(MaskState& state, uint32_t word);
uint32_t optionFlags(const MaskState& state);

}  // namespace kvaux::mask
