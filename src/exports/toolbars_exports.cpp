// Toolbars: customising and restoring a host toolbar's layout, and drawing
// new-style toolbar images.
#include <kvaux/kvaux.hpp>

#include "frame/call_frame.h"
#include "toolbars/convert_toolbar.h"
#include "toolbars/toolbars.h"

namespace {

// The record and both of its lists must be non-null.
bool hasLists(const KVAuxToolbarRecord* record) { return record && record->buttons && record->result; }

}  // namespace

extern "C" {

// The test comes before the dialog frame, so a bad record returns 0 without entering it.
KVAUX_API int KVAux_CustomizeToolbar(KVAuxToolbarRecord* record) {
  if (!hasLists(record)) return 0;
  return kvaux::exportedDialog([&] { return kvaux::toolbars::customizeToolbar(*record); });
}

KVAUX_API int KVAux_RestoreToolbar(KVAuxToolbarRecord* record) {
  // Here the test runs inside the plain exported frame, and restoreToolbar shows no dialog.
  return kvaux::exported([&] { return hasLists(record) ? kvaux::toolbars::restoreToolbar(*record) : 0; });
}

KVAUX_API int KVAux_ConvertToolbar(KVAuxConvertRecord* record) {
  return kvaux::exported([&] { return record ? kvaux::toolbars::convertToolbar(*record) : 0; });
}

// This returns -1 immediately and never enters a library frame.
KVAUX_API int KVAux_EnableDisableToolbarCmd(void) { return -1; }

}  // extern "C"
