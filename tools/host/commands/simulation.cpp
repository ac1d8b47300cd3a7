// Simulation and display: backplot settings, shade options, the slice
// preview's translucency, the material box and the rainfall colours.
#include "commands/command_table.h"

namespace kvaux::host {
namespace {

// Only the fields set here are given values. The tool list and the tool number list both have
// three entries.
BackplotSettingsRecord sampleBackplot() {
  BackplotSettingsRecord r;
  r.clearAfterToolChange = 1;
  r.show = 1;
  r.totalLength = 200;
  r.shownPercent = 10;
  r.tools = {{1, "1/2 FLAT ENDMILL"}, {0, "1/4 BALL ENDMILL"}, {1, "3/8 BULL NOSE R0.06"}};
  r.toolNumbers = {1, 4, 12};
  return r;
}

ShadeOptionsRecord sampleShadeOptions() {
  // Value-initialised, so every option not set below is 0; the light direction is (1, 1, 1).
  ShadeOptionsRecord r{};
  r.sortType = 1;
  r.shadeType = 1;
  r.singleColor = 4;
  r.ambientLight = 0.2;
  r.materialFinish = 0.5;
  r.materialDiffusion = 0.5;
  r.lightX = 1;
  r.lightY = 1;
  r.lightZ = 1;
  r.surfaceTolerance = 0.125;
  r.samplingCurves = 10;
  r.underColor = 1;
  r.overColor = 2;
  r.stockTranslucency = 0.25;
  return r;
}

MaterialExtentsRecord sampleExtents() {
  // The second pair of corners encloses the first box, from (0,0,0) to (10,5,2), by 1, 1 and 0.5
  // on each side: -1 to 11, -1 to 6, -0.5 to 2.5.
  return {{0, 0, 0}, {10, 5, 2}, {-1, -1, -0.5}, {11, 6, 2.5}, 1, 0.5};
}

}  // namespace

// Five dialogs, each given its sample record. The slice preview also gets the point (120, 80), and
// the rainfall dialog gets the sampling-curve count and surface tolerance as separate arguments.
std::vector<Command> simulationCommands() {
  return inSubsystem("Simulation", {
      dialog(KVAUX_HOST_EXPORT(KVAux_GetBackplotSettings), {"settings", sampleBackplot()}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetShadeOptions), {"options", sampleShadeOptions()}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetSlicePreviewInfo), {"x", 120}, {"y", 80},
             {"info", SlicePreviewInfo{{}, 40}}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetMaterialExtBox), {"extents", sampleExtents()}),
      dialog(KVAUX_HOST_EXPORT(KVAux_nGetColorRainfall), {"colors", RainfallColorsRecord{4, 1, 14}},
             {"samplingCurves", 10}, {"surfaceTolerance", 0.01}),
  });
}

}  // namespace kvaux::host
