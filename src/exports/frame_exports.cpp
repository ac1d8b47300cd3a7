// Entry points of the library frame: the host's callback table, message
// routing to modeless windows, and the component entry points.
#include <kvaux/kvaux.h>

#include "frame/call_frame.h"
#include "frame/callbacks.h"
#include "messages/host_event_pump.h"
#include "messages/messages.h"
#include "platform/ui/modeless.h"

namespace {
constexpr int32_t kOk = 0;
constexpr int32_t kFalse = 1;
constexpr int32_t kClassNotAvailable = static_cast<int32_t>(0x80040111u);
}  // namespace

extern "C" {

KVAUX_API void KVAux_SetCallbacks(KVAuxHostCallback* table) {
  kvaux::exportedVoid([&] { kvaux::callbacks::setTable(table); });
}

KVAUX_API int KVAux_IsDialogMessage(const KVAuxHostMessage* message) {
  return kvaux::exported([&] {
    const bool taken = message && kvaux::messages::offerToModelessWindows(*message);
    // The host runs its own loop, not Qt's: the library's windows paint and
    // take input while it routes its messages here.
    kvaux::messages::runPendingWindowEvents();
    return taken ? 1 : 0;
  });
}

KVAUX_API int32_t DllGetClassObject(const void*, const void*, void** object) {
  if (object) *object = nullptr;
  return kClassNotAvailable;
}

KVAUX_API int32_t DllCanUnloadNow(void) { return kvaux::ui::openWindowCount() == 0 ? kOk : kFalse; }

KVAUX_API int32_t DllRegisterServer(void) { return kOk; }

}  // extern "C"
