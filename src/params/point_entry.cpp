// Point entry: three coordinates in the world, view or construction-view
// frame, under the standard labels or the caller's, optionally polar. The
// numbers are not converted between Cartesian and polar: the host reads them
// by the polar state returned.
#include <QLabel>

#include "frame/strings.h"
#include "params/params.h"
#include "params/param_dialog.h"

namespace kvaux::params {
namespace {

ParamDialog::Options pointOptions() {
  ParamDialog::Options o = ParamDialog::familyOptions();
  o.contextHelp = false;
  return o;
}

QString frameCaption(int32_t frame) {
  const QStringList captions = loadChoices(Choices::CoordinateFrames);
  return frame >= 0 && frame < captions.size() ? captions[frame] : captions[0];
}

}  // namespace

int point(double* xyz, int32_t frame, const char* const* labels, int32_t* polar) {
  ParamDialog d(frameCaption(frame), "point_entry", pointOptions());
  const bool custom = labels != nullptr;
  QStringList names = loadChoices(Choices::PointLabels);
  if (custom)
    for (int i = 0; i < 3; ++i) names[i] = QString::fromUtf8(labels[i]);
  const char* helpNames[] = {"x_value", "y_value", "z_value"};
  std::vector<ui::Control*> fields;
  for (int i = 0; i < 3; ++i) fields.push_back(&d.real({names[i], helpNames[i]}, d.work(xyz[i]), ui::RealRange::any()));
  if (custom) fields[2]->widget()->hide();

  int& polarMode = polar ? d.work<int>(*polar, [](const int32_t& v) { return v != 0 ? 1 : 0; },
                                       [](const int& v) { return static_cast<int32_t>(v); })
                         : d.local(0);
  const std::vector<ui::Control*> system = d.radio("Coord System", {"Cartesian", "Polar"}, polarMode);
  for (ui::Control* c : system) c->showIf([polar] { return polar != nullptr; });

  // The first two labels name the polar coordinates while polar entry is on.
  const QStringList polarNames = loadChoices(Choices::PolarLabels);
  const auto showLabels = [fields, names, polarNames](bool polarLabels) {
    for (int i = 0; i < 2; ++i) fields[i]->label()->setText(polarLabels ? polarNames[i] : names[i]);
  };
  bool& shownPolar = d.local(polarMode == 1);
  if (shownPolar && !custom) showLabels(true);
  d.onClick(system[1]->id(), [&shownPolar, showLabels] {
    if (!shownPolar) showLabels(true);
    shownPolar = true;
  });
  d.onClick(system[0]->id(), [&shownPolar, showLabels] {
    if (shownPolar) showLabels(false);
    shownPolar = false;
  });
  return d.run();
}

}  // namespace kvaux::params
