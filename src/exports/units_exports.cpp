// Units and decimals: the host sets them at start-up and whenever the user
// changes them; numbers shown and unit suffixes typed follow them.
#include <kvaux/kvaux.h>
#include <utilkit/localized_text_to_double.h>

#include "frame/app.h"
#include "frame/call_frame.h"

extern "C" {

KVAUX_API void KVAux_vSetUnits(int units) {
  kvaux::exportedVoid([&] {
    kvaux::theApp().units = units;
    _gLocalizedDouble.setMetric(units == 1);
  });
}

KVAUX_API void KVAux_vSetDecimals(int decimals) {
  kvaux::exportedVoid([&] { kvaux::theApp().decimals = decimals; });
}

KVAUX_API int KVAux_GetDecimals(void) {
  return kvaux::exported([] { return kvaux::theApp().decimals; });
}

}  // extern "C"
