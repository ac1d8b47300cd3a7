// Units and decimals: the host sets them at start-up and may change them.
#include "commands/command_table.h"

namespace kvaux::host {

std::vector<Command> unitCommands() {
  return inSubsystem("Units", {
      call(KVAUX_HOST_EXPORT(KVAux_vSetUnits), {"units (0 inch, 1 metric)", 1}),
      call(KVAUX_HOST_EXPORT(KVAux_vSetUnits), {"units (0 inch, 1 metric)", 0}),
      call(KVAUX_HOST_EXPORT(KVAux_vSetDecimals), {"decimals", 6}),
      call(KVAUX_HOST_EXPORT(KVAux_GetDecimals)),
  });
}

}  // namespace kvaux::host
