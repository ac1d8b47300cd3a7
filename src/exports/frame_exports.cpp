// Entry points of the library frame: the host's callback table, message
// routing to modeless windows, and the component entry points.
#include <kvaux/kvaux.h>

#include <QDialog>

#include "frame/call_frame.h"
#include "frame/callbacks.h"
#include "platform/ui/dialog.h"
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
    if (!message || message->type != KVAUX_MSG_KEYDOWN) return 0;
    // A copy: a window that takes the key may close itself.
    const std::vector<kvaux::ui::Dialog*> windows = kvaux::ui::modelessWindows();
    for (kvaux::ui::Dialog* d : windows) {
      const QWidget* w = d->window();
      if (static_cast<uintptr_t>(w->winId()) != message->window) continue;
      if (d->handleHostKey(message->keysym, message->modifiers)) return 1;
    }
    return 0;
  });
}

KVAUX_API int32_t DllGetClassObject(const void*, const void*, void** object) {
  if (object) *object = nullptr;
  return kClassNotAvailable;
}

KVAUX_API int32_t DllCanUnloadNow(void) { return kvaux::ui::openWindowCount() == 0 ? kOk : kFalse; }

KVAUX_API int32_t DllRegisterServer(void) { return kOk; }

}  // extern "C"
