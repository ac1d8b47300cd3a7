#pragma once
// Loading a host MaskRecord into a MaskState and storing it back.
#include <kvaux/records.h>

#include <cstdint>

#include "mask/mask_state.h"

namespace kvaux::mask {

// What the mask page keeps of a record: its working state and the parts of
// the record the state has no field for.
struct LoadedMask {
  MaskState state;
  bool hole = false;            // record kind 1
  uint32_t availableTypes = 0;  // element bits the host offers; read only
  uint8_t extraFlag = 0;        // carried through unchanged
};

// Starts from a fresh state, so arc sizes open as radii and circle sizes as
// diameters; a negative size (no limit) is kept as it is.
LoadedMask loadMask(const MaskRecord& record);

// Writes every field the state holds and the extra flag (as 0 or 1) into
// the record. Radius sizes go back as diameters; the kind and the
// available-types word are left alone, and so is everything after the
// name's terminator.
void storeMask(const MaskState& state, uint8_t extraFlag, MaskRecord& record);

}  // namespace kvaux::mask
