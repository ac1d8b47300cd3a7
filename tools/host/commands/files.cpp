// Files: the plot command's own prompt.
#include "commands/command_table.h"

namespace kvaux::host {

std::vector<Command> fileCommands() {
  return inSubsystem("Files", {
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetPlotterOptions), {"pens", int32_t{8}}, {"paperSize", int32_t{7}},
             {"tolerance", 0.001}),
  });
}

}  // namespace kvaux::host
