// "Plotter Options", the host's plot command's own prompt.
#include <kvaux/kvaux.h>

#include "frame/call_frame.h"
#include "options/plotter_options.h"

extern "C" {

KVAUX_API int KVAux_nGetPlotterOptions(int32_t* pens, int32_t* paper, double* tolerance) {
  if (!pens || !paper || !tolerance) return 0;
  return kvaux::exportedDialog([&] { return kvaux::options::plotterOptions(*pens, *paper, *tolerance); });
}

}  // extern "C"
