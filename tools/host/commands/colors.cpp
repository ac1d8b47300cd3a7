// The colour store: loading COLORS.INI into the host's palette buffer and
// the colour flags.
#include "commands/command_table.h"

namespace kvaux::host {

std::vector<Command> colorCommands() {
  return inSubsystem("Colours", {
      call(KVAUX_HOST_EXPORT(KVAux_ColorsInit), {"palette", SchemePalette{}}),
      call(KVAUX_HOST_EXPORT(KVAux_ColorsInitFromPath), {"folder", "."}, {"palette", SchemePalette{}}),
      call(KVAUX_HOST_EXPORT(KVAux_GetUseCurClrForToolpath)),
      call(KVAUX_HOST_EXPORT(KVAux_ChangeVeriStockColorFromScheme), {"index", 45}),
      call(KVAUX_HOST_EXPORT(KVAux_vSetFromFileScheme), {"on", uint8_t{1}}),
      call(KVAUX_HOST_EXPORT(KVAux_vSetFromFileScheme), {"on", uint8_t{0}}),
      call(KVAUX_HOST_EXPORT(KVAux_ColorsFinal)),
  });
}

}  // namespace kvaux::host
