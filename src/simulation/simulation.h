#pragma once
// The simulation and display dialogs, one function per host command. Each
// shows its dialog over the values passed; what it returns and writes back
// is the export's contract (include/kvaux/kvaux.h, kvaux.hpp).
#include <kvaux/kvaux.hpp>

#include <cstdint>

namespace kvaux::simulation {

int backplotSettings(BackplotSettingsRecord& r);
int shadeOptions(ShadeOptionsRecord& r);
int slicePreview(int32_t screenX, int32_t screenY, SlicePreviewInfo& info);
int materialExtents(MaterialExtentsRecord& r);
int rainfallColors(RainfallColorsRecord& colors, int32_t& samplingCurves, double& surfaceTolerance);

}  // namespace kvaux::simulation
