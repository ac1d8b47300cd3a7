/*
 * Builds four option pages by wrapping an existing parameter dialog in ParamPage, which is at once
 * that dialog and an OptionPage. Each factory hands over a Role: a help topic, a key table, a pair
 * of functions that move values between the options record and the dialog's values, and an
 * optional clamp applied before saving. load copies the record into the dialog and refreshes its
 * controls, validate pulls the controls back, store writes into the record, and save writes the
 * keys only if a control changed or defaults were reset since the last save. The Solidworks page
 * also carries two record words it does not edit through both directions unchanged.
 */
#include "options/pages/param_pages.h"

#include <algorithm>
#include <functional>

#include "frame/app.h"
#include "options/keyed_page.h"
#include "options/file_read_solidworks_dlg.h"
#include "params/option_page_dialogs.h"

namespace kvaux::options {
namespace {

using params::ChamferValues;
using params::SurfFilletValues;
using params::ToleranceValues;

// D must supply the Values type, the values_ member and the body, help, loadControls,
// saveControls, refocusFailedField and onAnyChange calls used below.
template <class D>
class ParamPage : public D, public OptionPage {
 public:
  using Values = typename D::Values;
  // Everything that differs between the four pages; the factories below fill one of these each.
  struct Role {
    const char* topic;
    KeyTable<Values> keys;
    void (*load)(const OptionsRecord&, Values&);
    void (*store)(const Values&, OptionsRecord&);
    // Left null by pages with nothing to clamp; save then writes the values as they stand.
    void (*beforeSave)(Values&) = nullptr;
  };

  // D starts from default Values; the real values arrive only through load or resetDefaults.
  explicit ParamPage(Role role) : D(Values{}), role_(std::move(role)) {
    D::setHelp({pageTopic(role_.topic), {}});
    // Any control edit sets changed_, which is what lets save write the keys.
    D::onAnyChange([this](int) { changed_ = true; });
  }

  QWidget* body() override { return D::body(); }
  ui::HelpTopics help() const override { return D::help(); }
  void load(OptionsRecord& r) override {
    role_.load(r, D::values_);
    D::loadControls();
  }
  void store(OptionsRecord& r) override { role_.store(D::values_, r); }
  bool validate() override { return D::saveControls(); }
  void focusFailedField() override { D::refocusFailedField(); }
  // Clamps and writes a copy, so beforeSave changes what lands in the keys but neither the
  // dialog's values nor the record.
  void save() override {
    if (!changed_) return;
    Values written = D::values_;
    if (role_.beforeSave) role_.beforeSave(written);
    role_.keys.write(written, When::Save);
    changed_ = false;
  }
  // Marked changed even if nothing is edited afterwards, so the next save writes the defaults back
  // to the keys.
  void resetDefaults() override {
    role_.keys.read(D::values_, Source::Defaults);
    D::loadControls();
    changed_ = true;
  }

 private:

  Role role_;
  bool changed_ = false;
};

constexpr const char* kDisplay = "DefaultDisplayParameter";
constexpr const char* kTolerance = "DefaultSystemTolerance";

constexpr const char* kSolidworks = "SolidworksAssociativity";

// The words at 72 and 80 belong to the host and to the Read page: they pass
// through the page untouched.
void keepForeignWords(const ReadOptionsRecord& from, ReadOptionsRecord& to) {
  // Copies from `from` into `to`; the callers pick which side is kept.
  to.reserved72 = from.reserved72;
  to.toolpathUpdateMode = from.toolpathUpdateMode;
}

}  // namespace

std::unique_ptr<OptionPage> makeSolidworksPage() {
  using D = COptFileReadSolidworksDlg;
  using V = ReadOptionsRecord;
  return std::make_unique<ParamPage<D>>(ParamPage<D>::Role{
      "files_read_solidworks_parasolid",
      {colorKey(kSolidworks, "BodyColor", &V::bodyColor, "45"),
       colorKey(kSolidworks, "GeomColor", &V::wireframeColor, "45"),
       flagKey(kSolidworks, "ReadSolidBodies", &V::readSolidBodies, "1"),
       flagKey(kSolidworks, "UseBodyColors", &V::useBodyColors, "1"),
       flagKey(kSolidworks, "PlaceCompOnDiffLayer", &V::assemblyComponentsOnSeparateLayers, "1"),
       intKey(kSolidworks, "SinglePartLayer", &V::singlePartLayer, "223"),
       flagKey(kSolidworks, "ReadWireframeGeometry", &V::readWireframeGeometry, "1"),
       flagKey(kSolidworks, "UseGeomColors", &V::useWireframeGeometryColors, "1"),
       flagKey(kSolidworks, "PlaceWireframeOnDiffLayer", &V::assemblyGeometryOnSeparateLayers, "1"),
       intKey(kSolidworks, "SinglePartGeomLayer", &V::singlePartGeometryLayer, "224"),
       flagKey(kSolidworks, "AddCenterLine", &V::addCenterlinesAndPointsToCylinder, "0"),
       intKey(kSolidworks, "ProjMethod", &V::projectionMethod, "0"),
       realKey(kSolidworks, "ProjectTolInch", &V::projectionTolerance, "0.0004").unitsPair("ProjectTolMetric")
           .metric("0.01"),
       flagKey(kSolidworks, "RepairBodies", &V::repairBodies, "1"),
       realKey(kSolidworks, "RepairTolInch", &V::repairTolerance, "0.0004").unitsPair("RepairTolMetric")
           .metric("0.01"),
       realKey(kSolidworks, "TrimEdgeTolInch", &V::trimBodyEdge, "0.0004").unitsPair("TrimEdgeTolMetric")
           .metric("0.01"),
       flagKey(kSolidworks, "CheckForDesignChange", &V::checkForDesignChanges, "1"),
       flagKey(kSolidworks, "ReadSketchGeometry", &V::readSketchGeometry, "0"),
       flagKey(kSolidworks, "UseSketchColor", &V::useSolidworksColors, "0"),
       flagKey(kSolidworks, "UseSketchLayer", &V::useSolidworksLayers, "1"),
       intKey(kSolidworks, "SketchLayer", &V::sketchLayer, "225"),
       colorKey(kSolidworks, "SketchColor", &V::sketchColor, "45")},
      [](const OptionsRecord& r, V& v) {
        // Starts from the record but keeps the two foreign words already in v, so a load never
        // changes them.
        V loaded = r.solidworksRead;
        keepForeignWords(v, loaded);
        // Only the low 16 bits of each colour are kept: a stored 0x1002D loads as 0x002D, that is
        // 45.
        for (uint32_t V::*slot : {&V::bodyColor, &V::wireframeColor, &V::sketchColor})
          loaded.*slot = static_cast<uint16_t>(loaded.*slot);
        v = loaded;
      },
      [](const V& v, OptionsRecord& r) {
        // The record's own two foreign words survive a store; only the page's fields replace it.
        V stored = v;
        keepForeignWords(r.solidworksRead, stored);
        r.solidworksRead = stored;
      }});
}

std::unique_ptr<OptionPage> makeChamferPage() {
  using V = ChamferValues;
  // One key holds both chamfer values as two reals, written with the "%.2lf %.2lf" format; metric
  // gives the default used under metric units.
  return std::make_unique<ParamPage<params::CChamferDlg>>(ParamPage<params::CChamferDlg>::Role{
      "create_chamfer",
      {realPairKey(kDisplay, "Chamfer", &V::first, &V::second, "0.1 0.1", "%.2lf %.2lf").metric("2.5 2.5")
           .scaledOnReset()},
      [](const OptionsRecord& r, V& v) { v = {r.chamfer.first, r.chamfer.second}; },
      [](const V& v, OptionsRecord& r) { r.chamfer = {v.first, v.second}; }});
}

std::unique_ptr<OptionPage> makeTolerancesPage() {
  using V = ToleranceValues;
  return std::make_unique<ParamPage<params::CToleranceDlg>>(ParamPage<params::CToleranceDlg>::Role{
      "system_tolerances",
      {realKey(kTolerance, "ChainTol", &V::chaining, ".001", "%f").metric(".025").scaledOnReset(),
       realKey(kTolerance, "Tolerance", &V::system, "0.00005", "%f").metric(".00125").scaledOnReset(),
       realKey(kTolerance, "ViewTol", &V::view, "0.10", "%f")},
      [](const OptionsRecord& r, V& v) {
        // decimals is not in the record: it comes from the app and goes back to it on store.
        v = {r.tolerances.chainingTolerance, r.tolerances.systemTolerance, r.tolerances.viewTolerance,
             theApp().decimals};
      },
      [](const V& v, OptionsRecord& r) {
        // The chaining tolerance is narrowed to float in the record, which the chaining minimum
        // below matches.
        r.tolerances = {static_cast<float>(v.chaining), v.system, v.view};
        theApp().decimals = v.decimals;
      },
      // The smallest tolerances the host accepts (the first as a float).
      [](V& v) {
        v.chaining = std::max(v.chaining, 9.99999993922529e-9);
        v.system = std::max(v.system, 1e-8);
        v.view = std::max(v.view, 1e-8);
      }});
}

std::unique_ptr<OptionPage> makeSurfFilletPage() {
  using V = SurfFilletValues;
  return std::make_unique<ParamPage<params::CSurfFilletDlg>>(ParamPage<params::CSurfFilletDlg>::Role{
      "create_surfaces_fillet",
      {realKey(kDisplay, "Fillet", &V::radius, "0.5", "%f").metric("12").scaledOnReset(),
       flagKey(kDisplay, "FilletEdgeCurves", &V::createEdgeCurves, "0"),
       flagKey(kDisplay, "FilletRollingBall", &V::rollingBall, "0"),
       flagKey(kDisplay, "FilletVarRadius", &V::variableRadius, "0"),
       intKey(kDisplay, "FilletTrim", &V::trimSurface, "0")},
      [](const OptionsRecord& r, V& v) {
        const OptionsSurfFillet& f = r.fillet;
        // Flags count only when exactly 1, so a stored 2 reads as off; trimSurface is held to
        // 0..3, so a stored 7 loads as 3.
        v = {f.rollingBall == 1, f.variableRadius == 1, f.radius, std::clamp(f.trimSurface, 0, 3),
             f.createEdgeCurves == 1};
      },
      [](const V& v, OptionsRecord& r) {
        // The record's field order differs from the values' order; each bool goes back as 1 or 0.
        r.fillet = {v.rollingBall ? 1 : 0, v.variableRadius ? 1 : 0, v.trimSurface, v.createEdgeCurves ? 1 : 0,
                    v.radius};
      }});
}

}  // namespace kvaux::options
