// "Shade Options": how shaded surfaces are sorted, shaded, coloured and lit.
#include "params/param_dialog.h"
#include "simulation/simulation.h"

namespace kvaux::simulation {
namespace {

using params::ParamDialog;
using ui::RealRange;

// The seven colour choices of the colour combos, index 0 first. A record
// value outside them (the options page keeps palette indices in the same
// fields) shows no choice and stays as it is unless the user picks one.
QStringList colorChoices() {
  return {QStringLiteral("Black"), QStringLiteral("Blue"),    QStringLiteral("Green"), QStringLiteral("Cyan"),
          QStringLiteral("Red"),   QStringLiteral("Magenta"), QStringLiteral("Yellow")};
}

QStringList quickOr(const char* second) { return {QStringLiteral("Quick"), QString::fromLatin1(second)}; }

}  // namespace

int shadeOptions(ShadeOptionsRecord& r) {
  ParamDialog d(QStringLiteral("Shade Options"), "shade_options");
  int& colorMode = d.work<int>(r.colorMode);
  d.combo("&Sort Type:", quickOr("Full"), d.work<int>(r.sortType));
  d.combo("S&hade Type:", quickOr("Smooth"), d.work<int>(r.shadeType));
  d.combo("&Color:", {QStringLiteral("Single"), QStringLiteral("Multiple")}, colorMode);
  d.combo("S&ingle Color:", colorChoices(), d.work<int>(r.singleColor)).enableIf([&colorMode] {
    return colorMode == 0;
  });
  d.real("&Ambient Light:", d.work(r.ambientLight), RealRange::any());
  d.real("&Material Finish:", d.work(r.materialFinish), RealRange::any());
  d.group(QStringLiteral("Light Source Location:"));
  d.real({"&X:", "light_x"}, d.work(r.lightX), RealRange::any());
  d.real({"&Y:", "light_y"}, d.work(r.lightY), RealRange::any());
  d.real({"&Z:", "light_z"}, d.work(r.lightZ), RealRange::any());
  d.end();
  d.real("Sur&face Tolerance:", d.work(r.surfaceTolerance), RealRange::any());
  d.integer("Sam&pling Curves:", d.work(r.samplingCurves), {1, 32767});
  d.group(QStringLiteral("Undercut Options:"));
  d.combo("&Under Color:", colorChoices(), d.work<int>(r.underColor));
  d.combo("&Over Color:", colorChoices(), d.work<int>(r.overColor));
  d.end();
  if (!d.run()) return 0;
  r.smoothEdge = r.smoothEdge ? 1 : 0;
  return 1;
}

}  // namespace kvaux::simulation
