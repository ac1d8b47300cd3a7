// The frame's exports: the callback table, host messages, component entry
// points.
#include "commands/command_table.h"
#include "host_session.h"

namespace kvaux::host {

std::vector<Command> frameCommands() {
  return inSubsystem("Frame", {
      // Registers the host's own table again: the library keeps the pointer.
      call(KVAUX_HOST_EXPORT(KVAux_SetCallbacks), {"table", hostCallbackTable()}),
      call(KVAUX_HOST_EXPORT(KVAux_IsDialogMessage),
           {"message", KVAuxHostMessage{0, KVAUX_MSG_KEYDOWN, 0xff09u /* Tab */, 0u}}),
      call(KVAUX_HOST_EXPORT(DllGetClassObject), {"classId", {0, 0, 0, 0}}, {"interfaceId", {0, 0, 0, 0}},
           {"object", static_cast<void*>(nullptr)}),
      call(KVAUX_HOST_EXPORT(DllCanUnloadNow)),
      call(KVAUX_HOST_EXPORT(DllRegisterServer)),
  });
}

}  // namespace kvaux::host
