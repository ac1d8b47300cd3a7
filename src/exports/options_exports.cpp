// The options dialog: the whole tree in three ways, and the verification
// branch alone.
#include <kvaux/kvaux.h>

#include "frame/call_frame.h"
#include "options/options.h"
#include "options/pages/snap_grid.h"

namespace options = kvaux::options;

extern "C" {

// A null record returns 0 before any dialog frame is entered. The OpenAt value chooses where
// runOptions opens the tree; here it is the last page.
KVAUX_API int KVAux_GetOptions(OptionsRecord* record) {
  if (!record) return 0;
  return kvaux::exportedDialog([&] { return options::runOptions(*record, options::OpenAt::LastPage); });
}

// This is the same tree and the same record type as KVAux_GetOptions, opened at the shading page
// instead.
KVAUX_API int KVAux_nGetShadeOptionsNew(OptionsRecord* record) {
  if (!record) return 0;
  return kvaux::exportedDialog([&] { return options::runOptions(*record, options::OpenAt::Shading); });
}

// This is also the whole tree, opened at the page OpenAt::Solidworks names.
KVAUX_API int KVAux_nGetSolidOptions(OptionsRecord* record) {
  if (!record) return 0;
  return kvaux::exportedDialog([&] { return options::runOptions(*record, options::OpenAt::Solidworks); });
}

// Only the verification branch runs here, through runVerifyOptions.
KVAUX_API int KVAux_GetVerifyOptions(VerificationRecord* record) {
  if (!record) return 0;
  return kvaux::exportedDialog([&] { return options::runVerifyOptions(*record); });
}

// Snap grid settings use their own record and their own function.
KVAUX_API int KVAux_SnapGridOptions(SnapGridRecord* record) {
  if (!record) return 0;
  return kvaux::exportedDialog([&] { return options::snapGridOptions(*record); });
}

}  // extern "C"
