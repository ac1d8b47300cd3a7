// Simulation and display: backplot, shading, slice preview, material box
// and rainfall colours.
#include <kvaux/kvaux.hpp>

#include "frame/call_frame.h"
#include "simulation/simulation.h"

namespace simulation = kvaux::simulation;

extern "C" {

KVAUX_API int KVAux_GetBackplotSettings(BackplotSettingsRecord* settings) {
  if (!settings) return 0;
  return kvaux::exportedDialog([&] { return simulation::backplotSettings(*settings); });
}

KVAUX_API int KVAux_nGetShadeOptions(ShadeOptionsRecord* options) {
  if (!options) return 0;
  return kvaux::exportedDialog([&] { return simulation::shadeOptions(*options); });
}

KVAUX_API int KVAux_nGetSlicePreviewInfo(int32_t screenX, int32_t screenY, SlicePreviewInfo* info) {
  if (!info) return 0;
  // Without a window the percentage stays as it is, which is what the host
  // reads back.
  return kvaux::exportedDialog([&] { return simulation::slicePreview(screenX, screenY, *info); }, 1);
}

KVAUX_API int KVAux_nGetMaterialExtBox(MaterialExtentsRecord* extents) {
  if (!extents) return 0;
  return kvaux::exportedDialog([&] { return simulation::materialExtents(*extents); });
}

KVAUX_API int KVAux_nGetColorRainfall(RainfallColorsRecord* colors, int32_t* samplingCurves,
                                      double* surfaceTolerance) {
  if (!colors || !samplingCurves || !surfaceTolerance) return 0;
  return kvaux::exportedDialog([&] { return simulation::rainfallColors(*colors, *samplingCurves, *surfaceTolerance); });
}

}  // extern "C"
