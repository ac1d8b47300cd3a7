// "Material Extents Box": the stock box, typed or taken from the current
// bounding box grown by the offsets.
#include <array>

#include "params/param_dialog.h"
#include "simulation/simulation.h"

namespace kvaux::simulation {
namespace {

using params::ParamDialog;
using ui::RealRange;

// A corner's three fields and their working values.
struct Corner {
  std::array<double*, 3> value;
  std::array<int, 3> id;
};

Corner cornerGroup(ParamDialog& d, const QString& title, const std::string& prefix, double (&point)[3]) {
  static const char* const axes[] = {"X:", "Y:", "Z:"};
  Corner corner{};
  d.group(title);
  for (int i = 0; i < 3; ++i) {
    corner.value[i] = &d.work(point[i]);
    corner.id[i] = d.real({axes[i], prefix + char('x' + i)}, *corner.value[i], RealRange::any()).id();
  }
  d.end();
  return corner;
}

}  // namespace

int materialExtents(MaterialExtentsRecord& r) {
  ParamDialog d(QStringLiteral("Material Extents Box"), "material_extents_box");
  const Corner low = cornerGroup(d, QStringLiteral("Lower Left Corner:"), "lower_left_", r.lowerLeft);
  const Corner high = cornerGroup(d, QStringLiteral("Upper Right Corner:"), "upper_right_", r.upperRight);
  d.group(QStringLiteral("Additional Offset Amounts:"));
  double& xyOffset = d.work(r.xyOffset);
  double& zOffset = d.work(r.zOffset);
  d.real("XY Offset:", xyOffset, RealRange::any());
  d.real("Z Offset:", zOffset, RealRange::any());
  d.end();
  const ui::Control& calculate = d.button("Calculate Bounding Box");
  d.onClick(calculate.id(), [&] {
    // The offsets are read from the fields as they stand.
    if (!d.saveControls()) return;
    const double grow[3] = {xyOffset, xyOffset, zOffset};
    for (int i = 0; i < 3; ++i) {
      *low.value[i] = r.currentLowerLeft[i] - grow[i];
      *high.value[i] = r.currentUpperRight[i] + grow[i];
      d.loadControl(low.id[i]);
      d.loadControl(high.id[i]);
    }
  });
  return d.run();
}

}  // namespace kvaux::simulation
