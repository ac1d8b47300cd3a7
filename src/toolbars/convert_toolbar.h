#pragma once
// New-style toolbar images: the PNG named for a host bitmap id, blended
// over the button face into the host's bitmap, with a hot copy and a grey
// disabled copy when the strip holds all three states.
#include <kvaux/records.h>

namespace kvaux::toolbars {

// KVAux_ConvertToolbar's work on a present record.
int convertToolbar(const KVAuxConvertRecord& record);

}  // namespace kvaux::toolbars
