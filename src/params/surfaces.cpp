// Surface creation, editing, display and checking parameters.
#include <cmath>

#include "frame/strings.h"
#include "params/option_page_dialogs.h"
#include "params/params.h"

namespace kvaux::params {
namespace {

using ui::RealRange;

// Bounds from minus to plus infinity, built with between(); only the maximum gap field uses it,
// while the other unbounded fields use RealRange::any().
RealRange unchecked() { return RealRange::between(-INFINITY, INFINITY); }

// Shared by the NURB surface and line-mesh dialogs. With rowsAndColumns false, rows and columns
// get no working copies, so they are never written back.
void nurbSurfaceControls(ParamDialog& d, NurbSurfaceRecord& r, bool rowsAndColumns) {
  // Method and both knot choices get their working copies before any control is built, because the
  // enable conditions below capture them by reference.
  int& method = d.work(r.method);
  int& knotsU = d.work(r.knotsU);
  int& knotsV = d.work(r.knotsV);
  const auto controlPoints = [&method] { return method == 1; };
  d.combo("&Construction Method:", loadChoices(Choices::NurbSurfaceMethod), method);
  if (rowsAndColumns) {
    // Rows and columns are checked between 1 and 32767.
    d.integer("&Rows:", d.work(r.rows), {1, 32767});
    d.integer("C&olumns:", d.work(r.columns), {1, 32767});
  }
  // Knot choices matter only for method 1; any other method disables both knot combos and both
  // degrees.
  d.combo("&Knots U:", loadChoices(Choices::KnotsBezier), knotsU).enableIf(controlPoints);
  // Degree U needs method 1 and a knot choice other than 1: with knotsU at 1 it is disabled even
  // under method 1.
  d.integer("&Degree U:", d.work(r.degreeU), {1, 20}).enableIf([&method, &knotsU] {
    return method == 1 && knotsU != 1;
  });
  d.combo("K&nots V:", loadChoices(Choices::KnotsBezier), knotsV).enableIf(controlPoints);
  d.integer("D&egree V:", d.work(r.degreeV), {1, 20}).enableIf([&method, &knotsV] {
    return method == 1 && knotsV != 1;
  });
}

// One "Auto Chain Options" group of the cross-section options.
void chainGroup(ParamDialog& d, const QString& title, ChainOptionsRecord& r, const char* const labels[3],
                const std::string& prefix) {
  d.group(title);
  // Worked first so the tolerance field's enable condition can read it.
  int& limit = d.work(r.limitTangentAngle);
  // Help names are given explicitly with the prefix, so the two groups in one dialog file under
  // distinct topics such as "sections_chain_planar_elements" and "grid_chain_planar_elements".
  d.combo({labels[0], prefix + "chain_planar_elements"}, loadChoices(Choices::NoYes), d.work(r.chainPlanar));
  d.combo({labels[1], prefix + "limit_tangent_angle"}, loadChoices(Choices::NoYes), limit);
  // The tolerance is editable only while limit is 1.
  d.real({labels[2], prefix + "angle_tolerance"}, d.work(r.angleTolerance), RealRange::any())
      .enableIf([&limit] { return limit == 1; });
  d.end();
}

// Example: mode 0 or 3 falls through to the elements-only choices.
QStringList synchronizeChoices(uint32_t mode) {
  if (mode == 1) return loadChoices(Choices::SyncNodes);
  if (mode == 2) return loadChoices(Choices::SyncNodesElements);
  return loadChoices(Choices::SyncElements);
}

}  // namespace

int blendSurface(BlendSurfaceRecord& r) {
  ParamDialog d("Create Surface Blend", "create_surface_blend");
  int& type = d.work(r.type);
  // Both fullness fields are disabled only for type 2; the angle tolerance needs type 0.
  const auto notRuled = [&type] { return type != 2; };
  d.combo("&Type:", loadChoices(Choices::BlendType), type);
  d.real("&Angle Tolerance:", d.work(r.angleTolerance), RealRange::any()).enableIf([&type] { return type == 0; });
  d.real("&First Edge Fullness:", d.work(r.firstFullness), RealRange::any()).enableIf(notRuled);
  d.real("&Second Edge Fullness:", d.work(r.secondFullness), RealRange::any()).enableIf(notRuled);
  return d.run();
}

int nurbSurface(NurbSurfaceRecord& r) {
  ParamDialog d("NURB Surface", "nurb_surface");
  nurbSurfaceControls(d, r, true);
  return d.run();
}

int nurbSurfaceLineMesh(NurbSurfaceRecord& r) {
  ParamDialog d("NURB Surface Line Mesh", "nurb_surface_line_mesh");
  nurbSurfaceControls(d, r, false);
  return d.run();
}

int digitizeNurbSurface(uint32_t& knotsU, uint32_t& degreeU, uint32_t& knotsV, uint32_t& degreeV,
                        uint32_t& showPolygon) {
  ParamDialog d("NURB Surface", "digitize_nurb_surface");
  // work<int> casts the uint32_t to int on the way in and back after OK.
  d.combo("&Knots U:", loadChoices(Choices::KnotsUniform), d.work<int>(knotsU));
  d.integer("&Degree U:", d.work<int>(degreeU), {1, 20});
  d.combo("K&nots V:", loadChoices(Choices::KnotsUniform), d.work<int>(knotsV));
  d.integer("D&egree V:", d.work<int>(degreeV), {1, 20});
  d.check("&Show Polygon", d.work<int>(showPolygon));
  return d.run();
}

int surfaceOptions(SurfaceOptionsRecord& r) {
  ParamDialog d("Create Surface Options", "create_surface_options");
  int& constant = d.work(r.constantBetweenSimilar);
  // No checked range, only a spin range of 0 to 32767.
  d.count("Display Curves In &U Direction:", d.work(r.displayCurvesU), std::nullopt, ui::IntRange{0, 32767});
  d.count("Display Curves In &V Direction:", d.work(r.displayCurvesV), std::nullopt, ui::IntRange{0, 32767});
  d.real("&Surface Parametric Tolerance:", d.work(r.parametricTolerance), RealRange::pos());
  d.combo("Cross Section &Orientation:", loadChoices(Choices::CrossSectionOrientation),
          d.work(r.crossSectionOrientation));
  d.combo("&Directing Curve Selection:", loadChoices(Choices::NoYes), d.work(r.directingCurveSelection));
  d.combo("&Constant Between Similar Sections:", loadChoices(Choices::NoYes), constant);
  // Read as a plain number and range-checked between 1e-8 and 100; editable only while constant is
  // 1.
  d.plainReal("Tolerance to check similarity:", d.work(r.similarityTolerance), 1e-8, 100)
      .enableIf([&constant] { return constant == 1; });
  return d.run();
}

// The parameter shadows the function's name inside the body; mode only picks the choice list.
int synchronize(uint32_t mode, uint32_t& synchronize) {
  ParamDialog d("Synchronize", "synchronize");
  d.combo("&Synchronize:", synchronizeChoices(mode), d.work<int>(synchronize));
  return d.run();
}

int extrusion(double& length, uint32_t& cap, uint32_t& drafted, double& draftAngle) {
  ParamDialog d("Surface Of Extrusion", "surface_of_extrusion");
  // Worked before the cap combo so its enable condition can read it, although the checkbox that
  // edits it comes later in the dialog.
  int& isDrafted = d.work<int>(drafted);
  d.real("&Extrude Length:", d.work(length), RealRange::any());
  // Capping is offered only for an undrafted surface.
  d.combo("&Cap Surface:", loadChoices(Choices::CapSurface), d.work<int>(cap))
      .enableIf([&isDrafted] { return isDrafted == 0; });
  d.check("&Drafted Surface", isDrafted);
  // The draft angle is checked between -90 and 90 and is editable only while drafted.
  d.real("Draft &Angle:", d.work(draftAngle), RealRange::between(-90, 90))
      .enableIf([&isDrafted] { return isDrafted != 0; });
  return d.run();
}

int revolution(double& startAngle, double& endAngle) {
  ParamDialog d("Surface Of Revolution", "surface_of_revolution");
  d.real("&Start Angle:", d.work(startAngle), RealRange::any());
  d.real("&End Angle:", d.work(endAngle), RealRange::any());
  return d.run();
}

int driveCurveRotation(uint32_t& mode) {
  ParamDialog d("Drive Curve Surface", "drive_curve_surface");
  d.radio("Tilt Of Cross Section Planes:", {"&Normal", "&Directed"}, d.work<int>(mode));
  return d.run();
}

int connectingLines(uint32_t& flag) {
  ParamDialog d("Ruled Surf Options", "ruled_surf_options");
  d.check("&Use Connecting Lines", d.work<int>(flag));
  // The result of run is discarded, but copyBack happens inside run, so Cancel still leaves flag
  // as passed.
  d.run();
  return 1;
}

int crossSectionOptions(CrossSectionRecord& r) {
  // The two label sets use different mnemonic letters so the keys stay unique across both groups
  // in the same dialog.
  static const char* const kSections[] = {"Chain &Planar Elements:", "&Limit Tangent Angle:", "&Angle Tolerance:"};
  static const char* const kGrid[] = {"Chain Pla&nar Elements:", "Li&mit Tangent Angle:", "An&gle Tolerance:"};
  ParamDialog d("Cross Section Options", "cross_section_options");
  d.combo("&Constant Between Similar Cross Sections:", loadChoices(Choices::NoYes), d.work(r.constantBetweenSimilar));
  d.real("Ma&ximum Gap Between Intersecting Splines:", d.work(r.maximumGap), unchecked());
  chainGroup(d, "Sections Auto Chain Options:", r.sections, kSections, "sections_");
  chainGroup(d, "Grid Auto Chain Options:", r.grid, kGrid, "grid_");
  return d.run();
}

int createOptions(CreateOptionsRecord& r) {
  ParamDialog d("Create Options", "create_options");
  // Both tolerances are checked between 1e-8 and 1e6.
  d.real("Surface &Intersect and Fillet Tolerance:", d.work(r.intersectFilletTolerance), RealRange::between(1e-8, 1e6));
  d.real("Surface &Fillet Maximum Evaluation Step:", d.work(r.filletMaximumStep), RealRange::between(1e-8, 1e6));
  d.check("&Create Rationals", d.work(r.createRationals));
  return d.run();
}

// Controls bind straight to values_, with no work slots, so run's copyBack writes nothing and the
// caller reads the result through values().
CSurfFilletDlg::CSurfFilletDlg(const Values& initial)
    : ValuesDialog("Fillet Options", "fillet_options", initial) {
  check("Rolling &Ball Fillet", values_.rollingBall);
  check("&Variable Radius", values_.variableRadius);
  // The fixed radius is editable only while variable radius is off; the condition reads values_
  // through this.
  real("&Fillet Radius:", values_.radius, RealRange::any()).enableIf([this] { return values_.variableRadius == 0; });
  combo("&Trim Surface:", loadChoices(Choices::TrimSurface), values_.trimSurface);
  check("Create &Edge Curves", values_.createEdgeCurves);
}

int filletSurface(uint32_t& rollingBall, uint32_t& variableRadius, double& radius, uint32_t& trimSurface,
                  uint32_t& createEdgeCurves) {
  // Only exactly 1 counts as set, so 2 goes in as 0.
  const auto flag = [](uint32_t v) { return v == 1 ? 1 : 0; };
  CSurfFilletDlg d({flag(rollingBall), flag(variableRadius), radius, static_cast<int>(trimSurface),
                    flag(createEdgeCurves)});
  // Cancel returns before any caller value is touched.
  if (!d.run()) return 0;
  const CSurfFilletDlg::Values& v = d.values();
  // Written back as 0 or 1, whatever the dialog holds.
  rollingBall = v.rollingBall == 1 ? 1 : 0;
  variableRadius = v.variableRadius == 1 ? 1 : 0;
  radius = v.radius;
  trimSurface = static_cast<uint32_t>(v.trimSurface);
  createEdgeCurves = v.createEdgeCurves == 1 ? 1 : 0;
  return 1;
}

int variableFillet(uint32_t& start, uint32_t& end, uint32_t& constantBetweenSameRadius) {
  ParamDialog d("Variable Fillet Information", "variable_fillet_information");
  d.combo("&Start:", loadChoices(Choices::LinearBlended), d.work<int>(start));
  d.combo("&End:", loadChoices(Choices::LinearBlended), d.work<int>(end));
  d.check("&Constant Between Same Radius", d.work<int>(constantBetweenSameRadius));
  return d.run();
}

int variableFilletRadius(double& radius) {
  ParamDialog d("Variable Fillet Radius", "variable_fillet_radius");
  d.real("&Radius At This Location:", d.work(radius), RealRange::any());
  return d.run();
}

int trimBreakSurface(uint32_t& direction, uint32_t& projectDirection) {
  ParamDialog d("Trim/Break Surface", "trim_break_surface");
  d.combo("&Trim/Break Direction:", loadChoices(Choices::MajorMinor), d.work<int>(direction));
  d.combo("&Project Direction:", loadChoices(Choices::ProjectDirection), d.work<int>(projectDirection));
  return d.run();
}

int trimClassification(uint32_t& classification) {
  ParamDialog d("Trimming Classification", "trimming_classification");
  d.combo("&Classification:", loadChoices(Choices::TrimClassification), d.work<int>(classification));
  return d.run();
}

int trimOptions(uint32_t& projectDirection) {
  ParamDialog d("Trim Options", "trim_options");
  d.combo("&Project Spline Direction:", loadChoices(Choices::ProjectDirection), d.work<int>(projectDirection));
  return d.run();
}

int surfaceOffset(double& distance, uint32_t& side) {
  ParamDialog d("Offset", "surface_offset");
  d.real("Offset &Distance:", d.work(distance), RealRange::any());
  d.combo("Offset &Side:", loadChoices(Choices::OffsetSide), d.work<int>(side));
  return d.run();
}

int joinSurface(uint32_t& tangent, uint32_t& edgeTangency, uint32_t& method, double& angleTolerance) {
  ParamDialog d("Join Surface", "join_surface");
  // Tangent and method are worked first because the enable conditions capture them.
  int& t = d.work<int>(tangent);
  int& m = d.work<int>(method);
  const auto tangentOn = [&t] { return t == 1; };
  d.combo("&Tangent:", loadChoices(Choices::NoYes), t);
  // Edge tangency and method apply only while tangent is 1.
  d.combo("&Edge Tangency:", loadChoices(Choices::EdgeTangency), d.work<int>(edgeTangency)).enableIf(tangentOn);
  d.combo("&Method:", loadChoices(Choices::TangencyMethod), m).enableIf(tangentOn);
  // The tolerance needs both tangent 1 and method 0, e.g. tangent 1 with method 1 disables it.
  d.real("&Angle Tolerance:", d.work(angleTolerance), RealRange::pos()).enableIf([&t, &m] {
    return t == 1 && m == 0;
  });
  return d.run();
}

int surfaceTangency(uint32_t& alignEdges, uint32_t& edgeTangency, uint32_t& method, double& angleTolerance) {
  ParamDialog d("Edit Surface Tangency", "edit_surface_tangency");
  int& align = d.work<int>(alignEdges);
  int& m = d.work<int>(method);
  d.combo("&Align Edges:", loadChoices(Choices::NoYes), align);
  d.combo("&Edge Tangency:", loadChoices(Choices::EdgeTangency), d.work<int>(edgeTangency))
      .enableIf([&align] { return align == 1; });
  // Unlike in joinSurface, the method is always editable; only edge tangency depends on align
  // being 1.
  d.combo("&Method:", loadChoices(Choices::TangencyMethod), m);
  d.real("Angle &Tolerance:", d.work(angleTolerance), RealRange::pos()).enableIf([&m] { return m == 0; });
  return d.run();
}

int tangency(TangencyRecord& r) {
  ParamDialog d("Tangency", "tangency");
  int& create = d.work(r.createNormals);
  d.combo("&Create Normals:", loadChoices(Choices::AboveTolerancePoints), create);
  // The tolerance is editable only for create choice 3.
  d.real("&Angle Tolerance:", d.work(r.angleTolerance), RealRange::any()).enableIf([&create] { return create == 3; });
  // No checked or spin range is given.
  d.count("Check &Points:", d.work(r.checkPoints));
  return d.run();
}

int surfaceTwists(uint32_t& type) {
  ParamDialog d("Surface Twists", "surface_twists");
  // The radio index follows button order, from Splined at 0 to Blended at 3.
  d.radio("New Twist Type:", {"&Splined", "&Ruled", "&Zero", "&Blended"}, d.work<int>(type));
  return d.run();
}

int surfaceVariables(uint32_t& twistVectors, uint32_t& basisType) {
  // The only dialog in this file that turns off the priority raise of the family's options.
  ParamDialog::Options o = ParamDialog::familyOptions();
  o.raisePriority = false;
  ParamDialog d("Surface Variables", "surface_variables", o);
  d.radio("Twist Vectors:", {"&Splined", "&Ruled", "&Zero", "&Blended"}, d.work<int>(twistVectors));
  d.radio("Basis Type:", {"&Chord", "&Unit"}, d.work<int>(basisType));
  return d.run();
}

int surfaceDisplay(uint32_t& countU, uint32_t& countV) {
  ParamDialog d("Edit Surface Display", "edit_surface_display");
  d.count("Display Curves In &U Direction:", d.work(countU), std::nullopt, ui::IntRange{0, 32767});
  d.count("Display Curves In &V Direction:", d.work(countV), std::nullopt, ui::IntRange{0, 32767});
  return d.run();
}

int surfaceCheck(SurfaceCheckRecord& r) {
  ParamDialog d("Surface check options", "surface_check_options");
  d.real("Check &Tolerance:", d.work(r.checkTolerance), RealRange::any());
  d.real("&Surface Evaluation Error:", d.work(r.evaluationError), RealRange::any());
  d.group("Change Layer And Color Of Bad Surfaces:");
  // Layers are checked between 0 and 1039.
  d.integer("Move &Degenerate Surfaces To Layer:", d.work(r.degenerateLayer), {0, 1039});
  d.integer("Move Crossed &Normal Surfaces To Layer:", d.work(r.crossedNormalLayer), {0, 1039});
  // The colour slot keeps only its low 16 bits, so after OK e.g. 0x00020007 comes back as 7.
  d.color("Change &Colors To:", d.work(r.color));
  d.end();
  return d.run();
}

int surfacePoints(SurfacePointsRecord& r) {
  ParamDialog d("Analyze Surface Points", "analyze_surface_points");
  int& create = d.work(r.createElements);
  int& direction = d.work(r.direction);
  // Create index 3 is the "&None" button, which disables all three colours.
  const auto colored = [&create] { return create != 3; };
  d.real("&Tolerance:", d.work(r.tolerance), RealRange::between(1e-8, 1e6));
  d.radio("Create Elements:", {"&Points", "&Lines", "&Both", "&None"}, create);
  d.color("&In Tolerance Color:", d.work(r.inToleranceColor)).enableIf(colored);
  d.color("&Above Color:", d.work(r.aboveColor)).enableIf(colored);
  d.color("Below &Color:", d.work(r.belowColor)).enableIf(colored);
  d.combo("&Direction:", loadChoices(Choices::SurfaceDirection), direction);
  // The offset applies only to direction choice 0.
  d.real("&Offset:", d.work(r.offset), RealRange::any()).enableIf([&direction] { return direction == 0; });
  return d.run();
}

}  // namespace kvaux::params
