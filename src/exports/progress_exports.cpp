// The progress window: open, update, close, all on the host's thread.
#include <kvaux/kvaux.h>

#include "frame/call_frame.h"
#include "messages/progress_bar.h"

extern "C" {

KVAUX_API int KVAux_ProgressBar_Open(uintptr_t hostWindow, const char* title, int16_t start, int32_t seconds) {
  return kvaux::exported(
      [&] { return kvaux::progress::progressBar().open(hostWindow, title ? title : "", start, seconds); }, 1);
}

KVAUX_API int KVAux_ProgressBar_Update(int32_t position) {
  return kvaux::exported([&] { return kvaux::progress::progressBar().update(position); });
}

KVAUX_API int KVAux_ProgressBar_Close(void) {
  return kvaux::exported([] { return kvaux::progress::progressBar().close(); });
}

}  // extern "C"
