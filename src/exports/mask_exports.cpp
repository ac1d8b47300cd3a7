// Masks: the mask selection settings sheet.
#include <kvaux/kvaux.h>

#include "frame/call_frame.h"
#include "mask/mask_sheet.h"

extern "C" {

KVAUX_API int KVAux_GetMaskSettings(MaskRecord* masks, KVAuxMaskPickCallback pick, uint8_t noPicks,
                                    const int32_t* currentLayer, uintptr_t owner, int32_t* pageIndex) {
  return kvaux::exportedDialog([&] {
    if (!masks) return 0;
    kvaux::mask::MaskSheetCall call;
    call.records = masks;
    call.pick = pick;
    call.picksDisabled = noPicks != 0;
    call.currentLayer = currentLayer ? *currentLayer : 0;
    call.ownerWindow = owner;
    // A missing, negative or out-of-range page index opens the first page.
    call.pageIndex = pageIndex && *pageIndex >= 0 && *pageIndex < KVAUX_MASK_COUNT ? *pageIndex : 0;
    if (!kvaux::mask::runMaskSheet(call)) return 0;
    // The page shown last is written back only when the sheet succeeds.
    if (pageIndex) *pageIndex = call.pageIndex;
    return 1;
  });
}

}  // extern "C"
