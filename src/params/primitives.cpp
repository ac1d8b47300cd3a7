// Dimensions of the primitive solids. Each dialog shows the orientation
// first, then the record's reals in record order, all unbounded.
#include <initializer_list>
#include <utility>

#include "frame/strings.h"
#include "params/params.h"
#include "params/param_dialog.h"

namespace kvaux::params {
namespace {

// The orientation written when the first combo choice is picked; kSpecified is written for the
// second.
constexpr int32_t kConstructionView = 2;
constexpr int32_t kSpecified = 3;

// The combo shows "CView" for orientation 2 and "Specify" for anything else;
// the orientation changes (to 2 or 3) only when the user picks a choice.
int primitive(const QString& caption, const std::string& topic, int32_t& orientation,
              std::initializer_list<std::pair<Field, double*>> dimensions) {
  ParamDialog d(caption, topic);
  // Written back after OK even if unchanged, so an orientation of 5 comes back as 5 unless the
  // user picks a choice.
  int32_t& working = d.work(orientation);
  // Holds the combo index only and is never written back. Orientation 2 starts at index 0; any
  // other orientation, e.g. 0 or 7, starts at index 1.
  int& shown = d.local(working == kConstructionView ? 0 : 1);
  const ui::Control& combo = d.combo("&Orientation:", loadChoices(Choices::PrimitiveOrientation), shown);
  // Example: with orientation 5, picking index 1 makes working 3, not 5.
  d.onSelectionChange(combo.id(), [&working, &shown] { working = shown == 0 ? kConstructionView : kSpecified; });
  // Each dimension gets its own working copy, in list order. The help name comes from the label,
  // so "Ma&jor Radius:" files under "major_radius".
  for (const auto& [field, value] : dimensions) d.real(field, d.work(*value), ui::RealRange::any());
  // Returns 1 after OK with orientation and dimensions written back, 0 with the record untouched.
  return d.run();
}

}  // namespace

int cone(PrimitiveConeRecord& r) {
  return primitive("Cone", "cone", r.orientation,
                   {{"&Height:", &r.height},
                    {"Ma&jor Radius:", &r.majorRadius},
                    {"Mi&nor Radius:", &r.minorRadius},
                    {"&Start Angle:", &r.startAngle},
                    {"&End Angle:", &r.endAngle}});
}

// Unlike the round solids, the angle comes first.
int cuboid(PrimitiveCuboidRecord& r) {
  return primitive("Cuboid", "cuboid", r.orientation,
                   {{"&Angle:", &r.angle}, {"&Length:", &r.length}, {"&Width:", &r.width}, {"&Height:", &r.height}});
}

int cylinder(PrimitiveCylinderRecord& r) {
  return primitive("Cylinder", "cylinder", r.orientation,
                   {{"&Height:", &r.height},
                    {"Ra&dius:", &r.radius},
                    {"&Start Angle:", &r.startAngle},
                    {"&End Angle:", &r.endAngle}});
}

// Same fields as the cylinder, under the wedge's caption and help topic.
int wedge(PrimitiveWedgeRecord& r) {
  return primitive("Wedge", "wedge", r.orientation,
                   {{"&Height:", &r.height},
                    {"Ra&dius:", &r.radius},
                    {"&Start Angle:", &r.startAngle},
                    {"&End Angle:", &r.endAngle}});
}

int plane(PrimitivePlaneRecord& r) {
  return primitive("Plane", "plane", r.orientation,
                   {{"&Angle:", &r.angle}, {"&Length:", &r.length}, {"&Width:", &r.width}});
}

int sphere(PrimitiveSphereRecord& r) {
  // The major and minor labels use different mnemonic letters and still give distinct help names,
  // such as "start_angle_in_major_direction" and "start_angle_in_minor_direction".
  return primitive("Sphere", "sphere", r.orientation,
                   {{"Ra&dius:", &r.radius},
                    {"&Start Angle In Major Direction:", &r.majorStartAngle},
                    {"&End Angle In Major Direction:", &r.majorEndAngle},
                    {"S&tart Angle In Minor Direction:", &r.minorStartAngle},
                    {"E&nd Angle In Minor Direction:", &r.minorEndAngle}});
}

int torus(PrimitiveTorusRecord& r) {
  return primitive("Torus", "torus", r.orientation,
                   {{"Ma&jor Radius:", &r.majorRadius},
                    {"Mi&nor Radius:", &r.minorRadius},
                    {"&Start Angle In Major Direction:", &r.majorStartAngle},
                    {"&End Angle In Major Direction:", &r.majorEndAngle},
                    {"S&tart Angle In Minor Direction:", &r.minorStartAngle},
                    {"En&d Angle In Minor Direction:", &r.minorEndAngle}});
}

}  // namespace kvaux::params
