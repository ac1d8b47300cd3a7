/*
 * Builds the two option pages for surface creation defaults. Each page is a KeyedPage built from
 * two tables. The key table gives a section, a name, a bound member and a factory string for each
 * value. The record fields are lambda pairs that copy values between the options record and the
 * page, clamping on the way in. Each constructor then lays out controls bound by reference to
 * members of values_. The Surfaces page keeps promptBoundaries under two keys and uses its writes
 * and resets filters to choose which key each direction uses. The Grid page adds no filters or
 * hooks.
 */
#include "options/pages/surface_pages.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/ids.h"

namespace kvaux::options {
namespace {

constexpr const char* kDisplay = "DefaultDisplayParameter";
constexpr const char* kSystem = "DefaultSystemParameter";
constexpr const char* kTolerance = "DefaultSystemTolerance";
constexpr const char* kGrid = "DefaultGridParameter";

// Control ids count up from 1000 and serve only to name the controls made in the two constructors.
enum Id {
  kGridU = 1000,
  kGridV,
  kParametric,
  kIntersection,
  kStepover,
  kShaft,
  kHead,
  kSelection,
  kPrompt,
  kTrimMode,
  kMaxGap,
  kMaintainShape,
  kChainFlat,
  kLimitTangent,
  kAngle,
};

using S = SurfacesValues;

// Both "CreateUntrimCurve" entries in surfacesKeys bind promptBoundaries, so this test on the
// section is the only way the filters can tell them apart.
bool isUntrimCurve(const Key<S>& k, const char* section) {
  return std::strcmp(k.name, "CreateUntrimCurve") == 0 && std::strcmp(k.section, section) == 0;
}

// Pair keys hold two members in one string, so "5 5" fills gridU and gridV. TrimMode carries
// plus(1) because trimIndex is the mode less one, so its factory "4" gives trimIndex 3.
KeyTable<S> surfacesKeys() {
  return {
      intPairKey(kDisplay, "SurfaceDisplay", &S::gridU, &S::gridV, "5 5"),
      realKey(kTolerance, "SurfParamTol", &S::parametricTolerance, ".001").metric(".025").scaledOnReset(),
      realKey(kTolerance, "SurfIntTol", &S::intersectionTolerance, ".0004").metric(".001").scaledOnReset(),
      realKey(kTolerance, "SurfMaxStep", &S::maxStepover, ".10").metric("2.50").scaledOnReset(),
      realPairKey(kDisplay, "SurfaceArrow", &S::arrowShaft, &S::arrowHead, "0.25 0.15").metric("6 4").scaledOnReset(),
      intKey(kDisplay, "SurfSelect", &S::surfaceSelection, "0"),
      intKey(kDisplay, "TrimMode", &S::trimIndex, "4").plus(1),
      // Written to the system section, but the factory value lives in the
      // display section of the Defaults file.
      intKey(kSystem, "CreateUntrimCurve", &S::promptBoundaries, "0"),
      intKey(kDisplay, "CreateUntrimCurve", &S::promptBoundaries, "0"),
  };
}

// Tolerances below the smallest the host takes are raised to it.
template <auto Field, auto Value>
RecordField<S> toleranceField() {
  // A record tolerance of 0 or below is read as 1e-8. Writing back copies the page value
  // unchanged.
  return {[](const OptionsRecord& r, S& v) { v.*Value = std::max(r.createSurfaces.*Field, 1e-8); },
          [](const S& v, OptionsRecord& r) { r.createSurfaces.*Field = v.*Value; }};
}
// Arrow sizes are clamped to the same 0 to 1e6 range the arrow controls use, so a record value of
// -2 loads as 0.
template <auto Field, auto Value>
RecordField<S> arrowField() {
  return {[](const OptionsRecord& r, S& v) { v.*Value = std::clamp(r.createSurfaces.*Field, 0.0, 1e6); },
          [](const S& v, OptionsRecord& r) { r.createSurfaces.*Field = v.*Value; }};
}

// The trimming-mode pair clamps the record's 1 to 4 mode before taking one off. A stored 0 loads
// as index 0 and a stored 7 as index 3, and saving adds the 1 back.
RecordFields<S> surfacesFields() {
  constexpr auto C = &OptionsRecord::createSurfaces;
  using R = OptionsCreateSurfaces;
  return {
      toleranceField<&R::intersectionTolerance, &S::intersectionTolerance>(),
      toleranceField<&R::maxEvaluationStepover, &S::maxStepover>(),
      clampedField<C, &R::gridU, &S::gridU, 0, 99>(),
      clampedField<C, &R::gridV, &S::gridV, 0, 99>(),
      toleranceField<&R::parametricTolerance, &S::parametricTolerance>(),
      arrowField<&R::arrowShaftSize, &S::arrowShaft>(),
      arrowField<&R::arrowHeadSize, &S::arrowHead>(),
      clampedField<C, &R::surfaceSelection, &S::surfaceSelection, 0, 1>(),
      {[](const OptionsRecord& r, S& v) { v.trimIndex = std::clamp(r.createSurfaces.trimmingMode, 1, 4) - 1; },
       [](const S& v, OptionsRecord& r) { r.createSurfaces.trimmingMode = v.trimIndex + 1; }},
      field<C, &R::promptBoundariesWhenUntrimming, &S::promptBoundaries>(),
  };
}

using G = SurfGridValues;

// MaxGap and GridAngle are written with "%f", while the three switches are stored as flags with
// factory values of 1, 0 and 1.
KeyTable<G> gridKeys() {
  return {
      realKey(kGrid, "MaxGap", &G::maxGap, "0.01", "%f"),
      flagKey(kGrid, "ConstSimilarSections", &G::maintainShape, "1"),
      flagKey(kGrid, "GridChainPlanar", &G::chainFlatOnly, "0"),
      flagKey(kGrid, "GridLimitTangent", &G::limitTangentAngle, "1"),
      realKey(kGrid, "GridAngle", &G::angle, "15.0", "%f"),
  };
}

// The host's bytes of the area (the 20 after the gap and the flag before
// the angle) are never touched.
RecordFields<G> gridFields() {
  // None of these fields clamp anything, so record values reach the page as they are, including an
  // angle outside the control's 0 to 180.
  constexpr auto A = &OptionsRecord::surfaceGrid;
  using R = OptionsSurfGrid;
  return {
      field<A, &R::maintainShape, &G::maintainShape>(),
      field<A, &R::maxGap, &G::maxGap>(),
      field<A, &R::chainFlatOnly, &G::chainFlatOnly>(),
      field<A, &R::limitTangentAngle, &G::limitTangentAngle>(),
      field<A, &R::angle, &G::angle>(),
  };
}

}  // namespace

// The grid range is passed twice to integer, and it matches the 0 to 99 clamp in surfacesFields.
COptCrtSurfacesDlg::COptCrtSurfacesDlg() : KeyedPage("create_surfaces", surfacesKeys(), surfacesFields()) {
  S& v = values_;
  const ui::IntRange grid{0, 99};
  integer(kGridU, QStringLiteral("&U Surfaces Grid:"), v.gridU, grid, grid);
  integer(kGridV, QStringLiteral("&V Surfaces Grid:"), v.gridV, grid, grid);
  real(kParametric, QStringLiteral("&Parametric Tolerance:"), v.parametricTolerance, ui::RealRange::pos());
  real(kIntersection, QStringLiteral("Surface &Intersection Tolerance:"), v.intersectionTolerance,
       ui::RealRange::pos());
  real(kStepover, QStringLiteral("Max Surface &Evaluation Stepover:"), v.maxStepover, ui::RealRange::pos());
  const ui::RealRange arrow = ui::RealRange::between(0, 1e6);
  addUnit(real(kShaft, QStringLiteral("Arrow &Shaft Size:"), v.arrowShaft, arrow), QStringLiteral("in screen units"));
  addUnit(real(kHead, QStringLiteral("Arrow &Head Size:"), v.arrowHead, arrow), QStringLiteral("in screen units"));
  // The combo index is stored directly, so "Patch edges" is 0 and "Arrows only" is 1.
  combo(kSelection, QStringLiteral("Select Surface Usin&g:"), {"Patch edges", "Arrows only"}, v.surfaceSelection);
  check(kPrompt, QStringLiteral("Prompt to Create &Boundaries when Untrimming Surfaces"), v.promptBoundaries);
  // trimIndex 0 to 3 picks one of the four names, so the factory trimIndex of 3 shows "Surface
  // Edge", which is mode 4.
  combo(kTrimMode, QStringLiteral("Default &Trimming Mode:"), {"Element", "Location", "Multiple", "Surface Edge"},
        v.trimIndex);
}

// Leaving out the display-section entry means promptBoundaries is written only under the system
// section.
KeyTable<S>::Filter COptCrtSurfacesDlg::writes() const {
  return [](const Key<S>& k) { return !isUntrimCurve(k, kDisplay); };
}

// Leaving out the system-section entry makes the factory value come from the display-section key,
// as the note in surfacesKeys describes.
KeyTable<S>::Filter COptCrtSurfacesDlg::resets() const {
  return [](const Key<S>& k) { return !isUntrimCurve(k, kSystem); };
}

COptCrtSurfGridDlg::COptCrtSurfGridDlg() : KeyedPage("create_surfaces_grid", gridKeys(), gridFields()) {
  G& v = values_;
  real(kMaxGap, QStringLiteral("&Max Gap Between Sections:"), v.maxGap, ui::RealRange::any());
  check(kMaintainShape, QStringLiteral("Maintain &Shape Through Similar Sections"), v.maintainShape);
  check(kChainFlat, QStringLiteral("&Chain Flat Sections Only"), v.chainFlatOnly);
  check(kLimitTangent, QStringLiteral("&Limit Tangent Angle when Chaining"), v.limitTangentAngle);
  // The lambda captures a reference to values_, so the angle field is enabled or disabled by the
  // current limitTangentAngle each time it is checked.
  real(kAngle, QStringLiteral("&Angle:"), v.angle, ui::RealRange::between(0, 180))
      .enableIf([&v] { return v.limitTangentAngle != 0; });
}

}  // namespace kvaux::options
