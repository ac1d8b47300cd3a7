// "Create Curve": one page per kind of curve the host derives from the
// selected surfaces. The record's curve type chooses the page shown first;
// the page active at OK tells the host which kind to create.
#include <QLineEdit>

#include <array>
#include <cmath>

#include "frame/numeric_field.h"
#include "frame/strings.h"
#include "params/param_sheet.h"
#include "params/params.h"
#include "platform/ui/widget_parts.h"

namespace kvaux::params {
namespace {

using ui::RealRange;

// Preset resolutions for the first three radio buttons, in button order. Index 3 is the free
// choice.
constexpr std::array kResolutionLevels{0.005, 0.002, 0.001};
// The value the non-model radio uses for Automatic, and the value any click on the fourth button
// sets.
constexpr double kFreeResolution = 0.003;
constexpr int kFreeChoice = 3;  // "C&ustom" or "&Automatic"

// The radio position of a model resolution: a level within 1e-8, else the
// free choice.
int resolutionChoice(double value) {
  // For example, 0.002 gives 1, while 0.0025 matches no level and gives 3.
  for (int i = 0; i < static_cast<int>(kResolutionLevels.size()); ++i)
    if (std::fabs(value - kResolutionLevels[static_cast<size_t>(i)]) <= 1e-8) return i;
  return kFreeChoice;
}

// The "Model:" radio with its value field (editable only for "C&ustom"), or
// the "Resolution:" radio without one ("&Automatic" is 0.003). Each
// activation chooses the button from the value; a click first reads the
// page (stopping at a field that does not read), then sets the value.
void resolutionRadio(ParamDialog& d, double& resolution, bool model) {
  // choice is the radio's working value. shownChoice keeps the button last shown so a refused
  // click can put it back.
  int& choice = d.local(0);
  int& shownChoice = d.local(0);
  d.beginRow(model ? "Model:" : "Resolution:");
  const std::vector<ui::Control*> buttons =
      model ? d.radio({}, {"&Low", "&Medium", "&High", "C&ustom"}, choice, ui::Orientation::Horizontal)
            : d.radio({}, {"&Coarse", "&Medium", "&Fine", "&Automatic"}, choice, ui::Orientation::Horizontal);
  // Only the model form has a value field. Otherwise field stays null and valueId 0, and show
  // skips them.
  ui::Control* value = model ? &d.length({"", "model_resolution"}, resolution, RealRange::any()) : nullptr;
  d.end();
  QLineEdit* field = value ? ui::lineEditOf(value->widget()) : nullptr;
  const int valueId = value ? value->id() : 0;
  const int radio = buttons.front()->id();
  const auto show = [&d, &choice, &shownChoice, field, radio, valueId] {
    shownChoice = choice;
    d.loadControl(radio);
    if (!field) return;
    d.loadControl(valueId);
    // The field accepts typing only under Custom.
    field->setReadOnly(choice != kFreeChoice);
  };
  // On each activation the button follows the value, not the reverse: a resolution of 0.001
  // selects the third button. For the non-model radio, a value matching no level becomes 0.003
  // under Automatic.
  d.onActivate([&resolution, &choice, field, model, show] {
    // A value typed since the page was last shown counts.
    if (field && field->isModified())
      if (auto typed = evaluateNumber(field->text())) resolution = *typed;
    choice = resolutionChoice(resolution);
    if (!model && choice == kFreeChoice) resolution = kFreeResolution;
    show();
  });
  for (int i = 0; i <= kFreeChoice; ++i) {
    d.onClick(buttons[static_cast<size_t>(i)]->id(), [&d, &resolution, &choice, &shownChoice, show, radio, i] {
      // If any field on the page fails to save, the previous button is restored and the resolution
      // is left untouched.
      if (!d.saveControls()) {
        choice = shownChoice;
        d.loadControl(radio);
        return;
      }
      // Custom also starts from 0.003 and then opens the field for editing. setModified marks the
      // page as changed.
      resolution = i == kFreeChoice ? kFreeResolution : kResolutionLevels[static_cast<size_t>(i)];
      show();
      d.setModified(true);
    });
  }
}

struct CurvePages {
  explicit CurvePages(CreateIsoCurveRecord& r);
  ParamDialog boundary{"Boundary Curves", "boundary_curves", ParamDialog::pageOptions()};
  ParamDialog flow{"Flow Curves", "flow_curves", ParamDialog::pageOptions()};
  // Built in the constructor's initialiser, since its name depends on restVariant.
  ParamDialog rest;
  ParamDialog steep{"Steep/Shallow Curves", "steep_shallow_curves", ParamDialog::pageOptions()};
  ParamDialog pencil{"Pencil Curves", "pencil_curves", ParamDialog::pageOptions()};
};

CurvePages::CurvePages(CreateIsoCurveRecord& r)
    : rest("Rest Curves", r.restVariant == 1 ? "rest_curves_resolution" : "rest_curves", ParamDialog::pageOptions()) {
  boundary.group("Boundary Choice");
  boundary.radio({}, {"All Boundary", "Boundary Picked", "Segment Picked"}, boundary.work(r.boundaryChoice));
  boundary.end();
  boundary.group("Creation Choice");
  boundary.radio({}, {"Create As Single Curve", "Broken Into Multiple"}, boundary.work(r.creationChoice));
  boundary.end();

  int& flowType = flow.work(r.flowType);
  flow.combo("&Flow Type:", loadChoices(Choices::FlowType), flowType);
  flow.combo("&Direction:", loadChoices(Choices::FlowDirection), flow.work(r.flowDirection));
  // Increment needs flow type 1, spline count needs type 2, and project direction needs type 0.
  flow.length("&Increment:", flow.work(r.flowIncrement), RealRange::pos()).enableIf([&flowType] {
    return flowType == 1;
  });
  flow.integer("&Number Of Splines:", flow.work(r.splineCount), {1, 32767}).enableIf([&flowType] {
    return flowType == 2;
  });
  flow.combo("&Project Direction:", loadChoices(Choices::SurfaceDirection), flow.work(r.projectDirection))
      .enableIf([&flowType] { return flowType == 0; });

  // Variant 1 drops the Compare Along group and uses the resolution radio without a value field.
  const bool model = r.restVariant != 1;
  if (model) {
    rest.group("Compare Along");
    rest.radio({}, {"Surface &Normal", "Machine A&xis"}, rest.work(r.compareAlong));
    rest.end();
  }
  rest.radio("Curve Smoothness:", {"Non&e", "&Average", "&Very Smooth"}, rest.work(r.curveSmoothness));
  rest.length("&Overlap:", rest.work(r.restOverlap), RealRange::any());
  resolutionRadio(rest, rest.work(r.modelResolution), model);
  rest.group("Tolerances");
  rest.length("&Comparison:", rest.work(r.comparisonTolerance), RealRange::any());
  rest.length("&Surface:", rest.work(r.restSurfaceTolerance), RealRange::any());
  rest.end();
  rest.group("Save Curves");
  rest.check("Original Undercut Boundaries", rest.work(r.saveUndercutBoundaries));
  rest.check("Normals Used for Tool Offset", rest.work(r.saveToolOffsetNormals));
  rest.check("Final Offset Curves", rest.work(r.saveFinalOffsetCurves));
  rest.check("Intermediate Offset Curves", rest.work(r.saveIntermediateOffsetCurves));
  rest.end();

  // Shared ranges: angles 0..90, tolerances 1e-8..100 so zero is excluded, and allowances 0..100.
  const RealRange angle = RealRange::between(0, 90);
  const RealRange tolerance = RealRange::between(1e-8, 100);
  const RealRange allowance = RealRange::between(0, 100);
  steep.angle("&Minimum Angle:", steep.work(r.steepMinimumAngle), angle);
  steep.angle("Ma&ximum Angle:", steep.work(r.steepMaximumAngle), angle);
  steep.length("&Grid Tolerance:", steep.work(r.gridTolerance), tolerance);
  steep.length("&OverLap:", steep.work(r.steepOverlap), allowance);
  steep.length("&Stock To Leave:", steep.work(r.steepStockToLeave), allowance);
  steep.length("Surface &Tolerance:", steep.work(r.steepSurfaceTolerance), tolerance);

  pencil.length("&Stock To Leave:", pencil.work(r.pencilStockToLeave), allowance);
  pencil.length("Surface &Tolerance:", pencil.work(r.pencilSurfaceTolerance), tolerance);
  pencil.length("&Curve Tolerance:", pencil.work(r.pencilCurveTolerance), tolerance);
  pencil.angle("Threshold &Angle:", pencil.work(r.pencilThresholdAngle), angle);
}

}  // namespace

int createIsoCurve(CreateIsoCurveRecord& r) {
  CurvePages pages(r);
  ParamSheet sheet("Create Curve", true);
  // Page indexes follow this order: 0 boundary, 1 flow, 2 rest, 3 steep, 4 pencil.
  sheet.addPages({&pages.boundary, &pages.flow, &pages.rest, &pages.steep, &pages.pencil});
  // A type that names no page opens the first.
  sheet.setActivePage(r.curveType >= 0 && r.curveType <= 4 ? r.curveType : 0);
  // Cancel returns 0 and leaves curveType as it was. On OK, curveType becomes the page active
  // then, which may differ from the one opened.
  if (!sheet.run()) return 0;
  r.curveType = sheet.activePage();
  return 1;
}

}  // namespace kvaux::params
