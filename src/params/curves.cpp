// Curve, line, arc, knot, chain, array and projection parameters.
#include <cfloat>

#include "frame/strings.h"
#include "params/option_page_dialogs.h"
#include "params/params.h"

namespace kvaux::params {
namespace {

using ui::RealRange;

// Size mode 1: the host keeps a radius while the user edits the diameter.
double sizeFactor(uint32_t sizeMode) { return sizeMode == 1 ? 2.0 : 1.0; }

// Mode 0 labels the field as a radius. Every other mode labels it as a diameter, including mode 2,
// which sizeFactor still scales by 1.
Field sizeField(uint32_t sizeMode) { return sizeMode != 0 ? "&Diameter" : "Ra&dius"; }

// Returns the working value for `size`, bound through a scale: the first conversion multiplies by
// the factor and the second divides by it. In mode 1 a stored radius of 2.5 shows as 5, and an
// entered 6 goes back as 3. In modes 0 and 2 the value passes through unchanged.
double& sizeValue(ParamDialog& d, double& size, uint32_t sizeMode) {
  const double factor = sizeFactor(sizeMode);
  return d.work<double>(size, [factor](const double& v) { return v * factor; },
                        [factor](const double& v) { return v / factor; });
}

// A one-byte record flag, edited as a check box and written back as 0 or 1.
int& byteFlag(ParamDialog& d, uint8_t& flag) {
  // Any nonzero byte reads as checked (1), so a stored 7 comes back as 1 if the box is left
  // checked. An unchecked box writes 0.
  return d.work<int>(flag, [](const uint8_t& v) { return v != 0 ? 1 : 0; },
                     [](const int& v) { return static_cast<uint8_t>(v != 0 ? 1 : 0); });
}

}  // namespace

int knotValue(double& value) {
  ParamDialog d("Add Knot", "add_knot");
  d.real("&Knot Value:", d.work(value), RealRange::any());
  return d.run();
}

// The size must be positive. The direction index is edited as an int working value over the
// caller's uint32_t, using the entries loadChoices gives for CcwCw.
int arcSize(double& size, uint32_t sizeMode, double& startAngle, double& endAngle, uint32_t& direction) {
  ParamDialog d("Create Arc", "create_arc");
  d.real(sizeField(sizeMode), sizeValue(d, size, sizeMode), RealRange::pos());
  d.real("&Start Angle:", d.work(startAngle), RealRange::any());
  d.real("&End Angle:", d.work(endAngle), RealRange::any());
  d.combo("Di&rection:", loadChoices(Choices::CcwCw), d.work<int>(direction));
  return d.run();
}

// Uses the same size field as arcSize: both the label and the scaling follow sizeMode.
int circleSize(double& size, uint32_t sizeMode) {
  ParamDialog d("Create Circle", "create_circle");
  d.real(sizeField(sizeMode), sizeValue(d, size, sizeMode), RealRange::pos());
  return d.run();
}

// Both diameters must be positive, while the angle takes any value.
int ellipse(double& major, double& minor, double& angle) {
  ParamDialog d("Ellipse", "ellipse");
  d.real("Ma&jor Diameter:", d.work(major), RealRange::pos());
  d.real("Mi&nor Diameter:", d.work(minor), RealRange::pos());
  d.real("&Angle:", d.work(angle), RealRange::any());
  return d.run();
}

// The radius must be positive. The create index picks among the FilletCreate choices.
int fillet(double& radius, uint32_t& create) {
  ParamDialog d("Fillet", "fillet");
  d.real("&Fillet Radius:", d.work(radius), RealRange::pos());
  d.combo("&Create Element(s):", loadChoices(Choices::FilletCreate), d.work<int>(create));
  return d.run();
}

// The dialog edits its own copy of the two distances in values_, not the caller's variables.
CChamferDlg::CChamferDlg(const Values& initial) : ValuesDialog("Chamfer", "chamfer", initial) {
  real("&First Element Picked:", values_.first, RealRange::any());
  real("&Second Element Picked:", values_.second, RealRange::any());
}

// Writes back only when the dialog is accepted. On cancel it returns 0 and first and second keep
// their values.
int chamfer(double& first, double& second) {
  CChamferDlg d({first, second});
  if (!d.run()) return 0;
  first = d.values().first;
  second = d.values().second;
  return 1;
}

// The length range runs from 1e-5 to 1e6, so zero and negative lengths fall outside it. The angle
// is unrestricted.
int lineAtAngle(LineAtAngleRecord& r) {
  ParamDialog d("Create Line At Angle", "create_line_at_angle");
  d.real("&Angle:", d.work(r.angle), RealRange::any());
  d.real("&Length:", d.work(r.length), RealRange::between(1e-5, 1e6));
  return d.run();
}

// The radio index is stored as the mode: 0 for separate line elements, 1 for a polyline.
int lineString(uint32_t& mode) {
  ParamDialog d("Create Line String", "create_line_string");
  d.radio({}, {"Create &Line Elements", "Create A &Polyline"}, d.work<int>(mode));
  return d.run();
}

// Method 0 picks two corners and method 1 uses one corner with a length and width. m is fetched
// before the predicate so the enable rule reads the working value as the radio changes.
int lineRectangle(uint32_t& method, double& width, double& length, double& filletRadius) {
  ParamDialog d("Create Line Rectangle", "create_line_rectangle");
  int& m = d.work<int>(method);
  d.radio({}, {"&Select Two Corner Points", "&One Corner-Length-Width"}, m);
  const auto oneCorner = [&m] { return m == 1; };
  // Length and width matter only for method 1, so they are disabled for method 0. The fillet
  // radius stays enabled under both methods.
  d.real("Length (&X):", d.work(length), RealRange::any()).enableIf(oneCorner);
  d.real("Width (&Y):", d.work(width), RealRange::any()).enableIf(oneCorner);
  d.real("Fillet Ra&dius:", d.work(filletRadius), RealRange::any());
  return d.run();
}

int blendSpline(double& firstFullness, double& secondFullness) {
  ParamDialog d("Create Spline Blend", "create_spline_blend");
  d.real("&First End Fullness:", d.work(firstFullness), RealRange::any());
  d.real("&Second End Fullness:", d.work(secondFullness), RealRange::any());
  return d.run();
}

// Neither value is range-limited here; both accept any real.
int crossSectionSplines(double& increment, double& tolerance) {
  ParamDialog d("Create Cross Section Splines", "create_cross_section_splines");
  d.real("&Increment:", d.work(increment), RealRange::any());
  d.real("&Spline Tolerance:", d.work(tolerance), RealRange::any());
  return d.run();
}

int offset(double& offset) {
  ParamDialog d("Offset", "offset");
  d.real("Enter &Offset:", d.work(offset), RealRange::any());
  return d.run();
}

// The corner angle is confined to 0..180 degrees and the deviation to 0..1. The radio stores 0 for
// arcs and 1 for lines.
int splineOffset(SplineOffsetRecord& r) {
  ParamDialog d("Offset Spline", "offset_spline");
  d.real("&Offset Corner Angle (Degrees):", d.work(r.cornerAngle), RealRange::between(0, 180));
  d.real("&Maximum Deviation Error From Spline:", d.work(r.maxDeviation), RealRange::between(0, 1));
  d.radio("Extend Outside Corners Using:", {"Arcs", "Lines"}, d.work<int>(r.extendUsing));
  return d.run();
}

int splineToArcs(SplarcRecord& r) {
  ParamDialog d("Spline to Arcs", "spline_to_arcs");
  // minRadius is fetched first so the maximum-radius range below can refer to it.
  double& minRadius = d.work(r.minRadius);
  d.real("&Tolerance:", d.work(r.tolerance), RealRange::between(0, FLT_MAX));
  d.real("&Minimum Radius:", minRadius, RealRange::between(0, FLT_MAX));
  // This range is built from two callables, so its lower end is whatever the working minimum holds
  // when the range is read. With a minimum of 0.5, the maximum's range starts at 0.5. The upper
  // end is FLT_MAX, the float limit, even though the value is a double.
  d.real("Ma&ximum Radius:", d.work(r.maxRadius), {[&minRadius] { return minRadius; }, [] { return double{FLT_MAX}; }});
  // Check points per span run from 2 to 1000.
  d.integer("C&heck Points Per Span:", d.work(r.checkPointsPerSpan), {2, 1000});
  d.check("&Fit Area Least Squares", d.work(r.fitAreaLeastSquares));
  return d.run();
}

int spiralHelix(SpiralHelixRecord& r) {
  ParamDialog d("Spline Spiral/Helix", "spline_spiral_helix");
  // Type 0 is both, 1 is spiral and 2 is helix, following the radio order. notSpiral and notHelix
  // read this working value so each field is disabled under the type that does not use it.
  int& type = d.work(r.type);
  const auto notSpiral = [&type] { return type != 1; };
  const auto notHelix = [&type] { return type != 2; };
  d.radio("Type:", {"&Both", "Spira&l", "Heli&x"}, type);
  d.real("&Start Radius:", d.work(r.startRadius), RealRange::any());
  d.real("Start &Angle:", d.work(r.startAngle), RealRange::any());
  // End radius and radial pitch belong to the spiral, so they are disabled only for type 2.
  d.real("&End Radius:", d.work(r.endRadius), RealRange::any()).enableIf(notHelix);
  d.real("Radial &Pitch:", d.work(r.radialPitch), RealRange::any()).enableIf(notHelix);
  // Helical pitch and length are disabled only for type 1.
  d.real("&Helical Pitch:", d.work(r.helicalPitch), RealRange::any()).enableIf(notSpiral);
  d.real("Helical Len&gth:", d.work(r.helicalLength), RealRange::any()).enableIf(notSpiral);
  // radio returns one control per button, so the enable rule is set on each button separately.
  for (ui::Control* b : d.radio("Axial Direction:", {"&Towards", "Awa&y"}, d.work(r.axialDirection)))
    b->enableIf(notSpiral);
  d.radio("Rotation Direction:", {"&CCW", "C&W"}, d.work(r.rotation));
  return d.run();
}

int nurbCurve(NurbCurveRecord& r) {
  ParamDialog d("NURB Curve", "nurb_curve");
  // method and knots are fetched first so the enable rules below can read their working values.
  int& method = d.work(r.method);
  int& knots = d.work(r.knots);
  // Method 2 enables the check-point count and the optimize deviation.
  const auto leastSquares = [&method] { return method == 2; };
  d.combo("&Construction Method:", loadChoices(Choices::NurbCurveMethod), method);
  // The knot combo is enabled only for method 1.
  d.combo("&Knots:", loadChoices(Choices::KnotsBezier), knots).enableIf([&method] { return method == 1; });
  // Degree needs method 1 and a knot choice other than 1. For example, method 1 with knots 1
  // leaves degree disabled.
  d.integer("&Degree:", d.work(r.degree), {1, 20}).enableIf([&method, &knots] { return method == 1 && knots != 1; });
  d.integer("C&heck Points Per Span:", d.work(r.checkPointsPerSpan), {2, 1000}).enableIf(leastSquares);
  d.real("&Optimize Deviation:", d.work(r.optimizeDeviation), RealRange::between(0, 10)).enableIf(leastSquares);
  d.check("&Show Polygon", d.work(r.showPolygon));
  return d.run();
}

// The unsigned fields are edited as int working values. Degree runs from 1 to 20.
int digitizeNurbCurve(uint32_t& knots, uint32_t& degree, uint32_t& showPolygon) {
  ParamDialog d("NURB Curve", "digitize_nurb_curve");
  d.combo("&Knots:", loadChoices(Choices::KnotsUniform), d.work<int>(knots));
  d.integer("&Degree:", d.work<int>(degree), {1, 20});
  d.check("&Show Polygon", d.work<int>(showPolygon));
  return d.run();
}

// Unlike nurbCurve, the least squares box here disables nothing: check points and deviation stay
// editable either way.
int digitizeNurbCurveLeastSquares(uint32_t& leastSquares, uint32_t& checkPoints, double& deviation) {
  ParamDialog d("NURB Curve", "digitize_nurb_curve_least_squares");
  d.check("&Least Squares Optimize", d.work<int>(leastSquares));
  d.integer("C&heck Points Per Span:", d.work<int>(checkPoints), {2, 1000});
  d.real("&Optimize Deviation:", d.work(deviation), RealRange::between(0, 10));
  return d.run();
}

// Edge tangency is enabled only while the tangent choice is index 1.
int joinCurve(uint32_t& tangent, uint32_t& edgeTangency) {
  ParamDialog d("Join Curve", "join_curve");
  int& t = d.work<int>(tangent);
  d.combo("&Tangent:", loadChoices(Choices::NoYes), t);
  d.combo("&Edge Tangency:", loadChoices(Choices::EdgeTangency), d.work<int>(edgeTangency))
      .enableIf([&t] { return t == 1; });
  return d.run();
}

int curveTangency(uint32_t& edgeTangency) {
  ParamDialog d("Edit Tangency", "edit_tangency");
  d.combo("&Edge Tangency:", loadChoices(Choices::EdgeTangency), d.work<int>(edgeTangency));
  return d.run();
}

// Angle tolerance is enabled only while limitTangentAngle is 1. Chain planar has no effect on any
// other control.
int chainOptions(ChainOptionsRecord& r) {
  ParamDialog d("Chain Options", "chain_options");
  int& limit = d.work(r.limitTangentAngle);
  d.combo("&Chain Planar Elements:", loadChoices(Choices::NoYes), d.work(r.chainPlanar));
  d.combo("&Limit Tangent Angle:", loadChoices(Choices::NoYes), limit);
  d.real("&Angle Tolerance:", d.work(r.angleTolerance), RealRange::any()).enableIf([&limit] { return limit == 1; });
  return d.run();
}

int circularArray(CircularArrayRecord& r) {
  ParamDialog d("Circular Array", "circular_array");
  // makeCircles comes from byteFlag, so the one-byte record flag is edited as a 0/1 int. It must
  // exist before the circle radius's enable rule captures it.
  int& makeCircles = byteFlag(d, r.makeCircles);
  // The point count runs from 1 to 32767.
  d.integer("&Number Of Points:", d.work(r.count), {1, 32767});
  d.real("Ra&dius:", d.work(r.radius), RealRange::pos());
  d.real("&Total Angle:", d.work(r.totalAngle), RealRange::any());
  d.real("&Start Angle:", d.work(r.startAngle), RealRange::any());
  d.check("&Make Circles Centered At Points", makeCircles);
  // The circle radius, 0 to 1e8, is enabled only while the box is checked.
  d.real("&Circle Radius:", d.work(r.circleRadius), RealRange::between(0, 1e8))
      .enableIf([&makeCircles] { return makeCircles != 0; });
  return d.run();
}

int rectangularArray(RectangularArrayRecord& r) {
  ParamDialog d("Rectangular Array", "rectangular_array");
  int& makeCircles = byteFlag(d, r.makeCircles);
  // Each row holds an X and a Y field with empty labels, named number_of_points_x/_y and
  // distance_x/_y. end() closes a row before the next one opens.
  d.beginRow("&Number Of Points:");
  d.integer({"", "number_of_points_x"}, d.work(r.countX), {1, 32767});
  d.integer({"", "number_of_points_y"}, d.work(r.countY), {1, 32767});
  d.end();
  d.beginRow("&Distance:");
  d.real({"", "distance_x"}, d.work(r.distanceX), RealRange::any());
  d.real({"", "distance_y"}, d.work(r.distanceY), RealRange::any());
  d.end();
  d.real("&Angle:", d.work(r.angle), RealRange::any());
  d.check("&Make Circles Centered At Points", makeCircles);
  d.real("&Circle Radius:", d.work(r.circleRadius), RealRange::between(0, 1e8))
      .enableIf([&makeCircles] { return makeCircles != 0; });
  return d.run();
}

int pointsDistance(double& distance) {
  ParamDialog d("Create Points Distance", "create_points_distance");
  d.real("&Distance:", d.work(distance), RealRange::pos());
  return d.run();
}

int vectorAngle(double& angle) {
  ParamDialog d("Create Vector Angle", "create_vector_angle");
  d.real("&Vector Angle:", d.work(angle), RealRange::any());
  return d.run();
}

// The maximum error must be positive.
int projectSpline(double& maximumError, uint32_t& direction) {
  ParamDialog d("Project Spline", "project_spline");
  d.real("&Maximum Error:", d.work(maximumError), RealRange::pos());
  d.combo("&Project Direction:", loadChoices(Choices::ProjectDirection), d.work<int>(direction));
  return d.run();
}

int projectOnCurve(ProjectOnCurveRecord& r) {
  ParamDialog d("Project On Curve", "project_on_curve");
  // The five vector outputs are collected as pointers to their working values. The point-at-end
  // rule copies this vector and tests them through it.
  const std::vector<int*> vectors = {&d.work(r.normalVector), &d.work(r.tangent), &d.work(r.curvature),
                                     &d.work(r.firstDerivative), &d.work(r.secondDerivative)};
  d.combo("&Method:", loadChoices(Choices::ProjectMethod), d.work(r.method));
  d.combo("Project &Direction:", loadChoices(Choices::ProjectDirection), d.work(r.direction));
  d.check("Create &Normal Vector", *vectors[0]);
  d.check("Create &Tangent", *vectors[1]);
  d.check("Create Cur&vature", *vectors[2]);
  d.check("Create &First Derivative", *vectors[3]);
  d.check("Create &Second Derivative", *vectors[4]);
  d.check("&Create Projected Point", d.work(r.createProjectedPoint));
  // Point at end is enabled only while at least one of the five vector boxes is checked. With all
  // five unchecked, it is disabled.
  d.check("Create &Point at End of Line/Vector", d.work(r.pointAtEnd)).enableIf([vectors] {
    return std::any_of(vectors.begin(), vectors.end(), [](const int* v) { return *v != 0; });
  });
  // The vector length may be negative, within -1e6..1e6.
  d.real("Vector &Length:", d.work(r.vectorLength), RealRange::between(-1e6, 1e6));
  return d.run();
}

int projectOnSurface(ProjectOnSurfaceRecord& r) {
  ParamDialog d("Project On Surface", "project_on_surface");
  // Ten vector outputs are gathered here in the same order as the labels below.
  const std::vector<int*> vectors = {
      &d.work(r.normalVector),     &d.work(r.uTangent),         &d.work(r.vTangent),
      &d.work(r.uCurvature),       &d.work(r.vCurvature),       &d.work(r.uFirstDerivative),
      &d.work(r.vFirstDerivative), &d.work(r.uSecondDerivative), &d.work(r.vSecondDerivative),
      &d.work(r.uCrossV)};
  d.combo("&Method:", loadChoices(Choices::ProjectMethod), d.work(r.method));
  d.combo("Project &Direction:", loadChoices(Choices::ProjectDirection), d.work(r.direction));
  // The loop indexes labels by the position in vectors, so the two lists must keep the same count
  // and order.
  const char* labels[] = {"Create &Normal Vector",       "Create &U Tangent",           "Create &V Tangent",
                          "Create U &Curvature",         "Create V Cu&rvature",         "Create U &First Derivative",
                          "Create V F&irst Derivative",  "Create U &Second Derivative ", "Create V S&econd Derivative",
                          "Create U Cr&oss V"};
  for (size_t i = 0; i < vectors.size(); ++i) d.check(labels[i], *vectors[i]);
  d.check("Create Pro&jected Point", d.work(r.createProjectedPoint));
  // Enabled only while any of the ten vector boxes is checked.
  d.check("Create Poin&t at End of Line/Vector", d.work(r.pointAtEnd)).enableIf([vectors] {
    return std::any_of(vectors.begin(), vectors.end(), [](const int* v) { return *v != 0; });
  });
  d.real("Vector &Length:", d.work(r.vectorLength), RealRange::between(-1e6, 1e6));
  return d.run();
}

}  // namespace kvaux::params
