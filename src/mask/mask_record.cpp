/*
 * Converts between the host's MaskRecord and the MaskState the panels edit. loadMask fills a state
 * from the record's flag words, layer set and sizes, halving each size whose radius flag is set;
 * storeMask reverses each step and doubles radius sizes back. With the same radius flags, a record
 * loaded and stored again gets its sizes back.
 */
#include "mask/mask_record.h"

#include <algorithm>
#include <cstring>

#include "mask/layer_text.h"
#include "mask/mask_flags.h"

namespace kvaux::mask {
namespace {

// Sizes below 0 mean no limit in both forms; only real sizes change between
// radius and diameter.
double shown(double size, int32_t asRadius) { return asRadius && size >= 0 ? size / 2 : size; }
// This undoes shown: a radius of 2.5 goes back as 5. A size of -1 stays -1 in either form.
double stored(double size, int32_t asRadius) { return asRadius && size >= 0 ? size * 2 : size; }

}  // namespace

LoadedMask loadMask(const MaskRecord& record) {
  LoadedMask loaded;
  MaskState& s = loaded.state;
  // strnlen stops at the end of the array, so a name that fills record.name with no terminator is
  // still read within bounds.
  s.name.assign(record.name, ::strnlen(record.name, sizeof record.name));
  loaded.hole = record.kind == 1;
  setElementFlags(s, record.elementFlags);
  setColourFlags(s, record.colorFlags);
  setLineFontFlags(s, record.lineFontFlags);
  setOptionFlags(s, record.optionFlags);
  s.layers = layerTextFromSet(record.layers);
  // These read the radius flags as the flag setters above left them. For example, a stored
  // circleMin of 8 with circleAsRadius set shows as 4.
  s.circleMin = shown(record.circleMin, s.circleAsRadius);
  s.circleMax = shown(record.circleMax, s.circleAsRadius);
  s.arcMin = shown(record.arcMin, s.arcAsRadius);
  s.arcMax = shown(record.arcMax, s.arcAsRadius);
  loaded.availableTypes = record.availableTypes;
  loaded.extraFlag = record.extraFlag;
  return loaded;
}

void storeMask(const MaskState& state, uint8_t extraFlag, MaskRecord& record) {
  // One byte is kept for the terminator, so a longer name is cut to sizeof record.name - 1 bytes.
  const std::size_t length = std::min(state.name.size(), sizeof record.name - 1);
  std::memcpy(record.name, state.name.data(), length);
  record.name[length] = '\0';
  record.elementFlags = elementFlags(state);
  record.colorFlags = colourFlags(state);
  record.optionFlags = optionFlags(state);
  record.layers = layerSetFromText(state.layers);
  record.circleMin = stored(state.circleMin, state.circleAsRadius);
  record.circleMax = stored(state.circleMax, state.circleAsRadius);
  record.arcMin = stored(state.arcMin, state.arcAsRadius);
  record.arcMax = stored(state.arcMax, state.arcAsRadius);
  record.lineFontFlags = lineFontFlags(state);
  // Any non-zero extra flag is written as 1.
  record.extraFlag = extraFlag ? 1 : 0;
}

}  // namespace kvaux::mask
