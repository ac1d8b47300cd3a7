// "Rainfall Color": the colours of an undercut display and how finely it
// is sampled.
#include "params/param_dialog.h"
#include "simulation/simulation.h"

namespace kvaux::simulation {
namespace {

using params::Field;
using params::ParamDialog;

// A palette index in the low 16 bits of a slot; OK writes those alone, the
// high 16 bits stay the host's.
void colorButton(ParamDialog& d, Field field, uint32_t& slot) {
  d.color(std::move(field), d.work<uint32_t>(
                                slot, [](const uint32_t& s) { return s & 0xFFFFu; },
                                [&slot](const uint32_t& index) { return (slot & 0xFFFF0000u) | (index & 0xFFFFu); }));
}

}  // namespace

int rainfallColors(RainfallColorsRecord& colors, int32_t& samplingCurves, double& surfaceTolerance) {
  ParamDialog d(QStringLiteral("Rainfall Color"), "rainfall_color");
  colorButton(d, "&Above Color:", colors.above);
  colorButton(d, "&Below Color:", colors.below);
  colorButton(d, "&Transition Color:", colors.transition);
  d.real("&Surface Tolerance:", d.work(surfaceTolerance), ui::RealRange::between(1e-8, 1e6));
  d.integer("Sampling &Curves:", d.work(samplingCurves), {1, 32767});
  return d.run();
}

}  // namespace kvaux::simulation
