// Masks: the host's five selection masks in the mask selection sheet. The
// host's screen pick answers with a fixed sample of each kind (it has no
// graphics window to pick in).
#include <cstring>

#include "commands/command_table.h"

namespace kvaux::host {
namespace {

// Each supported pick mode gets a fixed answer and a return of 0. Element, colour and line-font
// picks write `index` (the element answer 3 is arcs), and a size pick writes 0.25 to `value`. Any
// other mode returns 1 and writes neither output.
int32_t pickSample(int32_t* index, double* value, int32_t mode) {
  switch (mode) {
    case KVAUX_MASK_PICK_ELEMENT: *index = 3; break;  // arcs
    case KVAUX_MASK_PICK_COLOR: *index = 12; break;
    case KVAUX_MASK_PICK_LINE_FONT: *index = 4; break;
    case KVAUX_MASK_PICK_SIZE: *value = 0.25; break;
    default: return 1;
  }
  return 0;
}

// Zeroing the whole record first leaves every field not set here at 0, including the layer words.
// The circle and arc limits then start at -1. `strncpy` copies at most `sizeof name - 1` bytes, so
// the zeroed last byte always ends the name and a longer name is cut.
MaskRecord mask(const char* name, uint32_t kind, uint32_t elements, uint64_t colours) {
  MaskRecord m;
  std::memset(&m, 0, sizeof m);
  m.kind = kind;
  m.availableTypes = 0x27FF;
  m.elementFlags = elements;
  m.colorFlags = colours;
  m.lineFontFlags = 0x7F;
  m.circleMin = m.circleMax = m.arcMin = m.arcMax = -1;
  std::strncpy(m.name, name, sizeof m.name - 1);
  return m;
}

// The five masks run in this order: all elements, the arcs mask with arc limits 5 to 20, the holes
// mask with circle limits 6 to 12, points, and a last one like the first but with an empty name.
Values<MaskRecord> sampleMasks() {
  MaskRecord arcs = mask("Arcs 5 to 20", 0, 8 | 8192, 0xFFFF);
  arcs.arcMin = 5;
  arcs.arcMax = 20;
  arcs.optionFlags = 2;
  // Sets bits 1, 2 and 3 of the first layer word and leaves bit 0 clear.
  arcs.layers.words[0] = 0b1110;
  MaskRecord holes = mask("Holes 6 to 12", 1, 1 | 8192, ~uint64_t{0});
  holes.circleMin = 6;
  holes.circleMax = 12;
  holes.optionFlags = 1 | 4;
  return Values<MaskRecord>(std::vector<MaskRecord>{mask("All elements", 0, 0x27FF, ~uint64_t{0}), arcs, holes,
                                                    mask("Points", 0, 1, 0xFF), mask("", 0, 0x27FF, ~uint64_t{0})});
}

}  // namespace

std::vector<Command> maskCommands() {
  // Held in a variable of the callback type, so the dialog argument carries that exact pointer
  // type rather than the plain function's.
  const KVAuxMaskPickCallback pick = pickSample;
  // Each call builds a new dialog with freshly made sample masks; the page index is the only thing
  // that differs.
  const auto sheet = [pick](int32_t page) {
    return fedLayers(dialog(KVAUX_HOST_EXPORT(KVAux_GetMaskSettings), {"masks", sampleMasks()}, {"pick", pick},
                            {"noPicks", uint8_t{0}}, {"currentLayer", 1}, {"owner", kHostWindow},
                            {"pageIndex", page}));
  };
  // Page 1 is rendered with two inner paths (pressing More >> alone, then More >> followed by
  // "..."), and page 2 with one.
  return inSubsystem("Masks", {
      withInnerWindows(sheet(1), {{"press:&More >>"}, {"press:&More >>", "..."}}),
      withInnerWindows(sheet(2), {{"press:&More >>"}}),
  });
}

}  // namespace kvaux::host
