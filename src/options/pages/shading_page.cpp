/*
 * Implements the shading page, whose values pass between the Settings file, the options record and
 * the controls. The key table stores colours, light factors, one minus each translucency and a
 * tolerance for each unit system; the record fields carry the light position, one tolerance and
 * the metric flag. slidersFromValues and valuesFromSliders convert between values and slider
 * positions: 0-100 for the factors, and 0-1000 on a logarithmic scale for image quality. After a
 * read or a load the sliders and preview are refreshed. save() turns the page values back into key
 * values, and writes() and resets() limit the table to a single tolerance key.
 */
#include "options/pages/shading_page.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

#include "frame/numeric_field.h"
#include "params/color_field.h"
#include "platform/ui/ids.h"
#include "platform/ui/standard_exchange.h"
#include "simulation/shading_preview.h"

namespace kvaux::options {
namespace {

using V = ShadingPageValues;
constexpr const char* kShade = "DefaultShadeOptionsParameter";

enum Id {
  kAmbient = 1000,
  kReflectance,
  kDiffusion,
  kTranslucency,
  kStockTranslucency,
  kQuality,
  kQualityField,
  kPreview,
  kSurfaceColors,
  kSingleColorRadio,
  kSingleColor,
  kOverColor,
  kUnderColor,
  kSmoothEdges,
  kLayerPreview,
};

// The two tolerance keys are recognised by the member their real0 pointer names, not by key name.
bool isTolerance(const Key<V>& k) { return k.real0 == &V::inchTolerance || k.real0 == &V::metricTolerance; }
// The tolerance key of a metric flag (written) or of the current units (read).
bool isToleranceFor(const Key<V>& k, int metric) {
  // Any nonzero flag counts as metric.
  return k.real0 == (metric ? &V::metricTolerance : &V::inchTolerance);
}

// Both translucencies are stored through their key members, which hold one minus the value, and
// LayerPreview alone lives in the host's file.
KeyTable<V> shadingKeys() {
  return {
      intKey(kShade, "SingleColor", &V::singleColor, "45"),
      intKey(kShade, "UnderColor", &V::underColor, "8"),
      intKey(kShade, "OverColor", &V::overColor, "18"),
      realKey(kShade, "AmbientLight", &V::ambientLight, "0.2", "%f"),
      realKey(kShade, "MaterialReflectance", &V::reflectance, "0.5", "%f"),
      realKey(kShade, "MaterialDiffusion", &V::diffusion, "0.5", "%f"),
      realKey(kShade, "Translucency", &V::translucencyKey, "0.0", "%f"),
      realKey(kShade, "StockTranslucency", &V::stockTranslucencyKey, "0.75", "%f"),
      flagKey(kShade, "UseSingleColor", &V::useSingleColor, "0"),
      realKey(kShade, "InchTolerance", &V::inchTolerance, "0.125", "%f"),
      realKey(kShade, "MetricTolerance", &V::metricTolerance, "0.005", "%f"),
      intKey(kShade, "SmoothEdge", &V::smoothEdge, "0"),
      intKey(kShade, "LayerPreview", &V::layerPreview, "1").inFile(KeyFile::Host),
  };
}

RecordFields<V> shadingFields() {
  constexpr auto S = &OptionsRecord::shading;
  return {
      {[](const OptionsRecord& r, V& v) { v.useSingleColor = r.shading.colorMode == 0 ? 1 : 0; },
       [](const V& v, OptionsRecord& r) { r.shading.colorMode = v.useSingleColor ? 0 : 1; }},
      field<S, &ShadeOptionsRecord::singleColor, &V::singleColor>(),
      field<S, &ShadeOptionsRecord::underColor, &V::underColor>(),
      field<S, &ShadeOptionsRecord::overColor, &V::overColor>(),
      field<S, &ShadeOptionsRecord::ambientLight, &V::ambientLight>(),
      field<S, &ShadeOptionsRecord::materialFinish, &V::reflectance>(),
      field<S, &ShadeOptionsRecord::materialDiffusion, &V::diffusion>(),
      field<S, &ShadeOptionsRecord::lightX, &V::lightX>(),
      field<S, &ShadeOptionsRecord::lightY, &V::lightY>(),
      field<S, &ShadeOptionsRecord::lightZ, &V::lightZ>(),
      field<S, &ShadeOptionsRecord::surfaceTolerance, &V::tolerance>(),
      field<S, &ShadeOptionsRecord::translucency, &V::translucency>(),
      field<S, &ShadeOptionsRecord::metric, &V::metric>(),
      field<S, &ShadeOptionsRecord::smoothEdge, &V::smoothEdge>(),
      field<S, &ShadeOptionsRecord::stockTranslucency, &V::stockTranslucency>(),
  };
}

// A 0-1 value as a slider position, and back; `inverted` for the sliders
// that show 100 - value x 100. A value that is not a number shows as 0.
int percentOf(double value, bool inverted) {
  // Example: 0.237 gives 23.7, rounded to 24; inverted it shows 76. Values outside 0-1 are clamped
  // first, so 1.5 gives 100.
  const double p = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) * 100 : 0;
  const int position = static_cast<int>(std::lround(p));
  return inverted ? 100 - position : position;
}
// Example: position 76 inverted gives 24 / 100 = 0.24, so 0.237 comes back as 0.24 after passing
// through a slider.
double valueOf(int position, bool inverted) { return (inverted ? 100 - position : position) / 100.0; }

}  // namespace

// The metric range is 25 times the inch range at both ends.
ToleranceRange toleranceRange(int metric) { return metric ? ToleranceRange{0.0025, 5.0} : ToleranceRange{0.0001, 0.2}; }

// A tolerance at or below the minimum (zero and negative ones included)
// puts the slider at the top, one at or above the maximum, or one that is
// not a number, at the bottom.
int qualityPosition(double t, ToleranceRange r) {
  // The non-finite test comes first because every comparison with NaN is false.
  if (!std::isfinite(t) || t >= r.high) return 0;
  if (t <= r.low) return 1000;
  const double lo = std::log10(r.low), hi = std::log10(r.high);
  // Example, inch range: lo = -4, hi = log10(0.2), about -0.699. For t = 0.01, (-2 + 4) / 3.301 is
  // about 0.606, so the position is 1000 - 605.9, rounded to 394.
  return std::clamp(static_cast<int>(std::lround(1000 - (std::log10(t) - lo) / (hi - lo) * 1000)), 0, 1000);
}

double qualityTolerance(int p, ToleranceRange r) {
  const double lo = std::log10(r.low), hi = std::log10(r.high);
  // The inverse of qualityPosition: position 394 in the inch range gives 10 to the power -4 +
  // 3.301 x 0.606, about 0.01. Position 1000 gives the low end and 0 the high end.
  return std::pow(10.0, lo + (hi - lo) * (1000 - p) / 1000.0);
}

QString qualityText(double t) {
  // The cast truncates toward zero. For 0.125, log10 is -0.9, which truncates to 0, giving max(4,
  // 2) = 4 decimals ("0.1250"). For 0.00002, log10 is -4.7, which truncates to -4, giving 6
  // decimals. Zero, negative and non-finite values get 4.
  const int decimals = std::isfinite(t) && t > 0 ? std::max(4, 2 - static_cast<int>(std::log10(t))) : 4;
  return QString::number(t, 'f', decimals);
}

COptDispShadingDlg::COptDispShadingDlg()
    : KeyedPage("display_shading", shadingKeys(), shadingFields()),
      qualityField_(new CEqEdit),
      preview_(new simulation::ShadingPreview) {
  V& v = values_;
  // Each factor gets one row: its label, "Low", a 0-100 slider bound to its position member, and
  // "High".
  const auto sliderRow = [this](int id, const QString& label, int& position) {
    beginRow(label);
    this->label(ui::IDSTATIC, QStringLiteral("Low"));
    slider(id, {}, position, {0, 100}, 10);
    this->label(ui::IDSTATIC, QStringLiteral("High"));
    end();
  };
  sliderRow(kAmbient, QStringLiteral("A&mbient Light:"), v.ambientSlider);
  sliderRow(kReflectance, QStringLiteral("&Reflectance:"), v.reflectanceSlider);
  sliderRow(kDiffusion, QStringLiteral("&Diffusion:"), v.diffusionSlider);
  sliderRow(kTranslucency, QStringLiteral("&Translucency:"), v.translucencySlider);
  sliderRow(kStockTranslucency, QStringLiteral("Stoc&k Translucency:"), v.stockTranslucencySlider);
  beginRow(QStringLiteral("&Image Quality:"));
  // The quality slider and its text field share one row. The slider is bound to qualitySlider and
  // the field is filled only through showQuality.
  slider(kQuality, {}, v.qualitySlider, {0, 1000}, 100);
  custom(kQualityField, {}, qualityField_);
  end();

  preview_->setMinimumSize(160, 160);
  beginGroup(QStringLiteral("Light Source Location"));
  custom(kPreview, {}, preview_);
  label(ui::IDSTATIC, QStringLiteral("Click in Window to Adjust Light Source"));
  end();

  radio({}, {{kSurfaceColors, QStringLiteral("Shade using s&urface colors")},
             {kSingleColorRadio, QStringLiteral("Shade using si&ngle color")}},
        v.useSingleColor);
  // These tests capture the values by reference, so each check reads the radio's current state.
  const auto single = [&v] { return v.useSingleColor != 0; };
  const auto multiple = [&v] { return v.useSingleColor == 0; };
  params::colorField(*this, kSingleColor, QStringLiteral("Sin&gle Color:"), [&v] { return v.singleColor; },
                     [&v](int c) { v.singleColor = c; })
      .enableIf(single);
  params::colorField(*this, kOverColor, QStringLiteral("&Over Color:"), [&v] { return v.overColor; },
                     [&v](int c) { v.overColor = c; })
      .enableIf(multiple);
  params::colorField(*this, kUnderColor, QStringLiteral("Un&der Color:"), [&v] { return v.underColor; },
                     [&v](int c) { v.underColor = c; })
      .enableIf(multiple);
  check(kSmoothEdges, QStringLiteral("Smooth &STL Edges"), v.smoothEdge);
  check(kLayerPreview, QStringLiteral("&Layer Preview"), v.layerPreview);

  // Moving any factor slider recomputes all five values from the slider positions and then redraws
  // the preview.
  for (int id : {kAmbient, kReflectance, kDiffusion, kTranslucency, kStockTranslucency})
    onSelectionChange(id, [this] {
      valuesFromSliders();
      updatePreview();
    });
  // The ambient slider has a second handler that also passes the new ambient light to the preview.
  onSelectionChange(kAmbient, [this] { preview_->setAmbience(values_.ambientLight); });
  // The tolerance follows the slider only on release, within the range of the page's metric flag,
  // and the field is then rewritten to match.
  onSliderRelease(kQuality, [this] {
    values_.tolerance = qualityTolerance(values_.qualitySlider, toleranceRange(values_.metric));
    showQuality();
  });
  // On leaving the field, a bad text is left in place with no message; validate() reports it
  // later.
  onFocusLeave(kQualityField, [this] { takeTypedTolerance(false); });
  // Moving the light changes only the three coordinates; no slider depends on them, so the page is
  // just marked changed.
  QObject::connect(preview_, &simulation::ShadingPreview::lightMoved, preview_, [this](double x, double y, double z) {
    values_.lightX = x, values_.lightY = y, values_.lightZ = z;
    markChanged();
  });
}

void COptDispShadingDlg::slidersFromValues() {
  V& v = values_;
  v.ambientSlider = percentOf(v.ambientLight, false);
  v.reflectanceSlider = percentOf(v.reflectance, true);
  v.diffusionSlider = percentOf(v.diffusion, false);
  v.translucencySlider = percentOf(v.translucency, true);
  v.stockTranslucencySlider = percentOf(v.stockTranslucency, true);
  // The quality position uses the record's metric flag, not the current units.
  v.qualitySlider = qualityPosition(v.tolerance, toleranceRange(v.metric));
}

void COptDispShadingDlg::valuesFromSliders() {
  V& v = values_;
  v.ambientLight = valueOf(v.ambientSlider, false);
  v.reflectance = valueOf(v.reflectanceSlider, true);
  v.diffusion = valueOf(v.diffusionSlider, false);
  v.translucency = valueOf(v.translucencySlider, true);
  v.stockTranslucency = valueOf(v.stockTranslucencySlider, true);
}

// The field shows the tolerance the page keeps; only a text the user typed
// is read back, so a tolerance shown rounded stays exact.
void COptDispShadingDlg::showQuality() {
  // The blocker stops the field emitting its signals while its text is set from code.
  const QSignalBlocker quiet(qualityField_);
  qualityField_->setText(qualityText(values_.tolerance));
}

bool COptDispShadingDlg::takeTypedTolerance(bool report) {
  const QString text = qualityField_->text();
  // An untouched field matches the rounded text, so the exact tolerance is kept rather than its
  // rounded display.
  if (text == qualityText(values_.tolerance)) return true;
  const std::optional<double> typed = evaluateNumber(text);
  const ui::RealRange range = ui::RealRange::pos();
  // On rejection the kept tolerance and the slider are left unchanged.
  if (!typed || *typed < range.low() || *typed > range.high()) {
    if (report) {
      if (!typed) ui::reportParseFailure(ui::msg::enterNumber());
      else checkRealRange(qualityField_, *typed, range.low(), range.high(), true);
      // The flag is set only when reporting, so focusFailedField can return to this field.
      qualityFailed_ = true;
      focusControl(kQualityField);
    }
    return false;
  }
  values_.tolerance = *typed;
  // qualityPosition clamps the slider: in the inch range, a typed 0.3 puts the slider at 0 while
  // the tolerance stays 0.3.
  values_.qualitySlider = qualityPosition(values_.tolerance, toleranceRange(values_.metric));
  loadControl(kQuality);
  showQuality();
  return true;
}

bool COptDispShadingDlg::validate() {
  // The flag is cleared first. The typed tolerance is checked only after the base validation
  // passes, because of the short-circuit.
  qualityFailed_ = false;
  return PageDialog::validate() && takeTypedTolerance(true);
}

void COptDispShadingDlg::focusFailedField() {
  if (qualityFailed_) focusControl(kQualityField);
  else PageDialog::focusFailedField();
}

void COptDispShadingDlg::updatePreview() {
  const V& v = values_;
  // The setValues argument order is ambient, diffusion, reflectance, translucency, then the light
  // x, y and z.
  preview_->setValues({v.ambientLight, v.diffusion, v.reflectance, v.translucency, v.lightX, v.lightY, v.lightZ});
}

void COptDispShadingDlg::load(OptionsRecord& record) {
  KeyedPage::load(record);
  // The field text is set only by showQuality, so it must follow the base load.
  showQuality();
}

void COptDispShadingDlg::resetDefaults() {
  KeyedPage::resetDefaults();
  showQuality();
}

void COptDispShadingDlg::save() {
  V& v = values_;
  // Example: a translucency of 0.3 is stored as a key value of 0.7. The page's single tolerance
  // goes into the member for its metric flag, and writes() lets only that key through.
  v.translucencyKey = 1 - v.translucency;
  v.stockTranslucencyKey = 1 - v.stockTranslucency;
  (v.metric ? v.metricTolerance : v.inchTolerance) = v.tolerance;
  KeyedPage::save();
}

// The tolerance goes under the key of the page's metric flag; the rest of
// the table is written whole.
KeyTable<V>::Filter COptDispShadingDlg::writes() const {
  // The flag is copied at call time, so the filter is fixed for the write it serves.
  const int metric = values_.metric;
  return [metric](const Key<V>& k) { return !isTolerance(k) || isToleranceFor(k, metric); };
}

KeyTable<V>::Filter COptDispShadingDlg::resets() const {
  // Resetting picks the tolerance key of the current units, matching afterRead, whereas writing
  // follows the page's metric flag.
  const int units = detail::currentUnits();
  return [units](const Key<V>& k) { return !isTolerance(k) || isToleranceFor(k, units); };
}

void COptDispShadingDlg::afterRead(Source) {
  V& v = values_;
  v.translucency = 1 - v.translucencyKey;
  v.stockTranslucency = 1 - v.stockTranslucencyKey;
  // After a read, the tolerance is taken from the key of the current units.
  v.tolerance = detail::currentUnits() ? v.metricTolerance : v.inchTolerance;
  slidersFromValues();
  updatePreview();
}

void COptDispShadingDlg::afterLoad(const OptionsRecord&) {
  slidersFromValues();
  updatePreview();
}

}  // namespace kvaux::options
