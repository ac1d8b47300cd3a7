// Transform, element-edit, analysis and tolerance parameters.
#include "frame/app.h"
#include "frame/strings.h"
#include "params/option_page_dialogs.h"
#include "params/params.h"

namespace kvaux::params {
namespace {

using ui::RealRange;

// These are the family options with raisePriority cleared; only transformCopy uses them.
ParamDialog::Options normalPriority() {
  ParamDialog::Options o = ParamDialog::familyOptions();
  o.raisePriority = false;
  return o;
}

// The two check-point analyses; the surface flag is read only.
int checkPoints(const QString& caption, const std::string& topic, CheckPointRecord& r, Choices choices,
                Field limit) {
  ParamDialog d(caption, topic);
  // create is the dialog's working copy of r.createPoints. The combo edits it, and the limit
  // field's predicate reads it through this reference.
  int& create = d.work(r.createPoints);
  const bool surface = r.surface != 0;
  d.combo("&Create Points:", loadChoices(choices), create);
  // The limit field is enabled only while create holds index 3, the fourth choice. Its range is
  // 1e-8 to 1e6.
  d.real(std::move(limit), d.work(r.tolerance), RealRange::between(1e-8, 1e6)).enableIf([&create] {
    return create == 3;
  });
  d.group("Check Points");
  d.count("Ma&jor Direction:", d.work(r.majorCheckPoints));
  // surface is copied when the dialog is built, so the minor count keeps the same enabled state
  // for the whole run.
  d.count("Mi&nor Direction:", d.work(r.minorCheckPoints)).enableIf([surface] { return surface; });
  d.end();
  return d.run();
}

// Shared by the dialogs that edit a single real value; field supplies the label.
int singleReal(const QString& caption, const std::string& topic, Field field, double& value, RealRange range) {
  ParamDialog d(caption, topic);
  d.real(std::move(field), d.work(value), std::move(range));
  return d.run();
}

}  // namespace

int transformCopy(XFormCopyRecord& r, bool showCount) {
  ParamDialog d("Transform Copy", "transform_copy", normalPriority());
  // Without showCount, the count field edits a dialog-local 1 and is hidden, so r.count is not
  // bound to any field.
  int& count = showCount ? d.work(r.count) : d.local(1);
  int& layer = d.work(r.copyToLayer);
  d.integer("&Number Of Copies:", count, {1, 32767}).showIf([showCount] { return showCount; });
  d.combo("Copy To &Color:", loadChoices(Choices::OriginalCurrent), d.work(r.copyToColor));
  d.combo("Copy To &Layer:", loadChoices(Choices::OriginalCurrentOther), layer);
  // The other-layer count is enabled only while the layer combo holds index 2.
  d.count("&Other Layer:", d.work(r.otherLayer), ui::IntRange{0, 1039}, ui::IntRange{0, 1039})
      .enableIf([&layer] { return layer == 2; });
  return d.run();
}

int scaleFactor(double& factor) {
  return singleReal("Scale", "scale", "&Enter Scale Factor:", factor, RealRange::any());
}

int displayScale(double& scale) {
  return singleReal("Display Scale", "display_scale", "&Scale:", scale, RealRange::any());
}

int rotationAngle(double& angle) {
  return singleReal("Rotation Angle", "rotation_angle", "&Enter Rotation Angle(ccw):", angle, RealRange::any());
}

int magnitude(double& magnitude) {
  ParamDialog d("Change Magnitude", "change_magnitude");
  d.real("&Change magnitude:", d.work(magnitude), RealRange::any());
  d.text("NOTE: Negative number reverses the vector.");
  return d.run();
}

// The three values are output only: the fields start at the mode's axis
// (Z for "Define" and for modes beyond it) and only "Define" edits them.
int vectorKeyin(uint32_t& mode, double& x, double& y, double& z) {
  // This is the index of the Define radio button; indices 0 to 2 are the X, Y and Z axes.
  constexpr int kDefine = 3;
  ParamDialog d("Vector Keyin", "vector_keyin");
  // A mode above Define loads as index 2, the Z axis; for example, mode 7 shows Z. The chosen
  // index is stored back unchanged.
  int& m = d.work<int>(mode, [](const uint32_t& v) { return v > kDefine ? 2 : static_cast<int>(v); },
                       [](const int& v) { return static_cast<uint32_t>(v); });
  // The fields load as 0 and store what they end with, which makes x, y and z outputs.
  const auto outputOnly = [](const double&) { return 0.0; };
  const auto same = [](const double& v) { return v; };
  double* axis[3] = {&d.work<double>(x, outputOnly, same), &d.work<double>(y, outputOnly, same),
                     &d.work<double>(z, outputOnly, same)};
  // Writes a unit vector along axis a into the three working values; a equal to 1 gives (0, 1, 0).
  const auto setAxis = [axis](int a) {
    for (int i = 0; i < 3; ++i) *axis[i] = i == a ? 1.0 : 0.0;
  };
  setAxis(m == kDefine ? 2 : m);
  const std::vector<ui::Control*> buttons = d.radio({}, {"X-Axis", "Y-Axis", "Z-Axis", "Define"}, m);
  const auto defining = [&m] { return m == kDefine; };
  const std::vector<int> fields = {
      d.real("Vector &X Value:", *axis[0], RealRange::any()).enableIf(defining).id(),
      d.real("Vector &Y Value:", *axis[1], RealRange::any()).enableIf(defining).id(),
      d.real("Vector &Z Value:", *axis[2], RealRange::any()).enableIf(defining).id()};
  for (int a = 0; a < 3; ++a) {
    // Only the three axis buttons get a handler. It resets the vector and reloads each field so
    // the display follows. Picking Define keeps the last vector, with the fields now enabled for
    // editing.
    d.onClick(buttons[a]->id(), [&d, setAxis, fields, a] {
      setAxis(a);
      for (int id : fields) d.loadControl(id);
    });
  }
  return d.run();
}

int editIncrement(uint32_t& sections, uint32_t& breakOriginal, uint32_t& pointsAtBreaks, uint32_t& chords) {
  ParamDialog d("Edit Increment", "edit_increment");
  // The number of sections ranges from 2 to 32767.
  d.count("&Number Of Sections:", d.work(sections), ui::IntRange{2, 32767}, ui::IntRange{2, 32767});
  // Each check edits its uint32 through an int working copy.
  d.check("&Break Original Element", d.work<int>(breakOriginal));
  d.check("&Points At Breaks", d.work<int>(pointsAtBreaks));
  d.check("&Chords Between Breaks", d.work<int>(chords));
  return d.run();
}

int explode(uint32_t& convertTo, uint32_t& extraSegments) {
  ParamDialog d("Explode", "explode");
  // Radio index 0 stores spline and index 1 stores polyline.
  d.radio("Convert To:", {"&Spline", "&Polyline"}, d.work<int>(convertTo));
  d.count("&Extra Segments:", d.work(extraSegments));
  return d.run();
}

int extendOptions(uint32_t& mode, double& length, uint32_t& type, bool allowParameter) {
  ParamDialog d("Edit Extend", "edit_extend");
  int& m = d.work<int>(mode);
  QStringList types = loadChoices(Choices::ExtendType);
  // Without allowParameter, the last ExtendType choice is removed, so the type combo cannot select
  // it.
  if (!allowParameter) types.removeLast();
  d.radio({}, {"&Extend", "&Trim"}, m);
  d.real("&Length:", d.work(length), RealRange::between(1e-5, 1e6));
  // The type combo is enabled only for Extend, which is radio index 0.
  d.combo("T&ype:", types, d.work<int>(type)).enableIf([&m] { return m == 0; });
  return d.run();
}

int alignOptions(uint32_t& align, uint32_t& to) {
  ParamDialog d("Align Options", "align_options");
  d.combo("A&lign", loadChoices(Choices::TowardsAwayFrom), d.work<int>(align));
  d.combo("&a", loadChoices(Choices::PointVector), d.work<int>(to));
  return d.run();
}

int minMaxDistance(CheckPointRecord& r) {
  // Uses the same dialog as curvature, but with a tolerance limit and its own create choices.
  return checkPoints("Min/Max", "min_max", r, Choices::AboveTolerancePoints, "&Tolerance:");
}

int curvature(CheckPointRecord& r) {
  return checkPoints("Curvature", "curvature", r, Choices::BelowRadiusPoints, "Ra&dius:");
}

int maximumDeviation(double& deviation) {
  return singleReal("Maximum Deviation", "maximum_deviation", "&Maximum Deviation Error From Spline:", deviation,
                    RealRange::pos());
}

int depth(uint32_t& fromSelectedLocation, double& depth) {
  ParamDialog d("Depth", "depth");
  int& fromLocation = d.work<int>(fromSelectedLocation);
  d.check("Depth From Selected &Location", fromLocation);
  // Depth is editable only while the selected-location check is off.
  d.real("&Depth:", d.work(depth), RealRange::any()).enableIf([&fromLocation] { return fromLocation == 0; });
  return d.run();
}

int interpolationMethod(uint32_t& method) {
  ParamDialog d("Method", "method");
  d.radio("Method:", {"&Linear", "&Bicubic"}, d.work<int>(method));
  return d.run();
}

int duplicateTolerance(DeldupToleranceRecord& r) {
  ParamDialog d("Delete Duplicate Tolerance Options", "delete_duplicate_tolerance_options");
  // Both tolerances range from 1e-8 to 1000.
  d.real("&DistanceTolerance:", d.work(r.distanceTolerance), RealRange::between(1e-8, 1000));
  d.real("&Angle Tolerance:", d.work(r.angleTolerance), RealRange::between(1e-8, 1000));
  d.check("&Consider Opposite Orientation As Duplicate", d.work(r.considerOpposite));
  return d.run();
}

CToleranceDlg::CToleranceDlg(const Values& initial) : ValuesDialog({}, "system_tolerances", initial) {
  // The three tolerances range from 1e-8 to 1e6, and the decimal precision from 2 to 8.
  real("&Chaining Tolerance:", values_.chaining, RealRange::between(1e-8, 1e6));
  real("&System Tolerance:", values_.system, RealRange::between(1e-8, 1e6));
  real("&View Tolerance:", values_.view, RealRange::between(1e-8, 1e6));
  integer("&Dialog Decimal Precision:", values_.decimals, {2, 8});
}

// The chaining tolerance is a float in the record and edited as a double.
int toleranceOptions(ToleranceRecord& r) {
  CToleranceDlg d({r.chainingTolerance, r.systemTolerance, r.viewTolerance, theApp().decimals});
  // When run returns 0, nothing is written back, neither to the record nor to the application's
  // decimals.
  if (!d.run()) return 0;
  const CToleranceDlg::Values& v = d.values();
  // The double result is narrowed to float to fit the record's field.
  r.chainingTolerance = static_cast<float>(v.chaining);
  r.systemTolerance = v.system;
  r.viewTolerance = v.view;
  theApp().decimals = v.decimals;
  return 1;
}

}  // namespace kvaux::params
