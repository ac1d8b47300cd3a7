// Solid-model import: the configuration chooser, the missing-part prompt and
// the read options.
#include <kvaux/kvaux.hpp>

#include "frame/call_frame.h"
#include "solids/solids.h"

namespace solids = kvaux::solids;

extern "C" {

// active arrives by value and needs no check. Once both pointers are non-null the host always gets
// 1, whatever the dialog returned.
KVAUX_API int KVAux_GetConfigList(const std::vector<std::u16string>* names, std::vector<int32_t>* chosen,
                                  std::u16string active) {
  if (!names || !chosen) return 0;
  // The dialog's result is ignored.
  kvaux::exportedDialog([&] { return solids::configList(*names, *chosen, active); });
  return 1;
}

// The function returns void, so failure can reach the host only through *choice.
KVAUX_API void kvAux_GetMissingPartDlgOpt(uintptr_t owner, char* path, int32_t* choice) {
  if (!path || !choice) return;
  const int shown = kvaux::exportedDialog([&] {
    solids::missingPart(owner, path, *choice);
    return 1;
  });
  // The lambda always returns 1, so a 0 here can come only from exportedDialog. In that case
  // choice is set to kDismissed.
  if (!shown) *choice = solids::kDismissed;
}

KVAUX_API int KVAux_nGetReadSolidworks(ReadOptionsRecord* record) {
  if (!record) return 0;
  return kvaux::exportedDialog([&] { return solids::readOptions(*record); });
}

}  // extern "C"
