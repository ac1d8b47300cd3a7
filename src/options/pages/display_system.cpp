/*
 * Builds the Display > System options page: displayKeys binds settings-file keys to the fields of
 * DisplaySystemValues, displayFields copies between those fields and the options record, and the
 * constructor lays out controls bound to the same fields. Point size and selection proximity each
 * show one value but remember one per type (percent, constant, pixels) in slots. typeChanged,
 * validate and afterLoad move the shown value into the current type's slot, afterRead pulls it
 * back out, and writes and resets limit saving to the current type's key. The slider shows the
 * rotation steps reversed against maxSteps.
 */
#include "options/pages/display_system.h"

#include <QSlider>

#include <algorithm>
#include <cstring>

#include "frame/numeric_field.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"

namespace kvaux::options {
namespace {

using V = DisplaySystemValues;
// Section names in the settings file; the two title-bar flags live in kSystem, every other key in
// kDisplay.
constexpr const char* kDisplay = "DefaultDisplayParameter";
constexpr const char* kSystem = "DefaultSystemParameter";

// Control ids, numbered upward from 1000 in this order; the handlers and the restart and quiet
// lists in the constructor refer to them.
enum Id {
  kSlider = 1000,
  kKeyboardRotation,
  kViewIndicator,
  kConstructionIndicator,
  kCrossHair,
  kCurveError,
  kWidth,
  kHeight,
  kHighlight,
  kPopups,
  kShowVersion,
  kShowBuild,
  kSmallIcons,
  kStockDialog,
  kArcCenter,
  kZoom,
  kPointSize,
  kPointType,
  kDecimals,
  kIndicatorFactor,
  kProximity,
  kProximityType,
  kTextDim,
  kManualRotation,
  kEnterScreenSize,
  kTabColor,
  kShowMarker,
};

// Entries of both type combos; an entry's index is the stored type, in the same order as
// kPointKeys, kProximityKeys and the slots.
const QStringList kTypes = {"% Screen", "Constant ", "Pixels"};

// The keys of the remembered values, by type.
const char* const kPointKeys[] = {"PointTypeSizePercent", "PointTypeSizeConstInch", "PointTypeSizePixels"};
const char* const kProximityKeys[] = {"SelectionProximityPercent", "SelectionProximityConstInch",
                                      "SelectionProximityPixels"};

// Only the three combo entries count as a type; any other stored type leaves the slots untouched,
// though pointSlot and keyIndex both send it to pixels.
bool validType(int type) { return type >= 0 && type <= 2; }
// Which remembered value a type saves: percent, constant, or pixels for any other.
int keyIndex(int type) { return type == 0 || type == 1 ? type : 2; }

// Binds section/key pairs to members with their default text; unitsPair and metric name a metric
// key and its default, realPairKey reads both screen dimensions from one key such as "10.0 7.5",
// and written() sets when a key goes out. pointSize and proximity have no key of their own: only
// their per-type slots are stored.
KeyTable<V> displayKeys() {
  return {
      flagKey(kDisplay, "ViewGnome", &V::viewIndicator, "1"),
      flagKey(kDisplay, "CViewGnome", &V::constructionViewIndicator, "1"),
      flagKey(kDisplay, "CrossHair", &V::crossHair, "0"),
      realKey(kDisplay, "FlashTime", &V::highlightTime, "0.1"),
      realKey(kDisplay, "Wait", &V::popupTime, "0.5"),
      flagKey(kDisplay, "SmallIcons", &V::smallIcons, "1"),
      realKey(kDisplay, "RotationIncrement", &V::keyboardRotation, "5.0"),
      realKey(kDisplay, "ZoomFactor", &V::zoomFactor, "1.10"),
      intKey(kDisplay, "ViewRotate180Steps", &V::steps, "15"),
      flagKey(kDisplay, "ArcCenter", &V::arcCenter, "0"),
      intKey(kDisplay, "TextDim", &V::textDim, "1"),
      intKey(kDisplay, "DialogTabColor", &V::dialogTabColor, "0"),
      intKey(kDisplay, "PointTypeSizeType", &V::pointSizeType, "0"),
      realKey(kDisplay, kPointKeys[0], &V::pointPercent, "1.0"),
      realKey(kDisplay, kPointKeys[1], &V::pointConst, "0.2").unitsPair("PointTypeSizeConstMetric").metric("5.0"),
      realKey(kDisplay, kPointKeys[2], &V::pointPixels, "20"),
      realKey(kDisplay, "ManualViewRotate", &V::manualViewRotation, "0.0"),
      realKey(kDisplay, "ViewIndicatorDisplayFactor", &V::viewIndicatorFactor, "0.05"),
      intKey(kDisplay, "SelectionProximityType", &V::proximityType, "0"),
      realKey(kDisplay, kProximityKeys[0], &V::proximityPercent, "1.0"),
      realKey(kDisplay, kProximityKeys[1], &V::proximityConst, "0.2")
          .unitsPair("SelectionProximityConstMetric").metric("5.0"),
      realKey(kDisplay, kProximityKeys[2], &V::proximityPixels, "20"),
      intKey(kDisplay, "DecimalsInch", &V::decimals, "5").unitsPair("DecimalsMetric").metric("4"),
      flagKey(kDisplay, "ShowMarker", &V::showMarker, "0"),
      realKey(kDisplay, "Smoothness", &V::curveError, ".2", "%f").written(When::Restart),
      flagKey(kSystem, "ShowVersion", &V::showVersion, "1").written(When::Restart),
      flagKey(kSystem, "ShowBuild", &V::showBuild, "1").written(When::Restart),
      flagKey(kDisplay, "EnterScreenSize", &V::enterScreenSize, "0").written(When::Leave),
      realPairKey(kDisplay, "ScreenSize", &V::screenWidth, &V::screenHeight, "10.0 7.5", "%f %f")
          .metric("260 195").scaledOnReset().written(When::Leave),
  };
}

// Each entry pairs a load (record into values) with a store (values into record); the hand-written
// pairs leave one side empty, so maxSteps and the measured size are only read from the record and
// enterScreenSize is only written to it.
RecordFields<V> displayFields() {
  constexpr auto D = &OptionsRecord::displaySystem;
  using A = OptionsDisplaySystem;
  return {
      field<D, &A::popupTime, &V::popupTime>(),
      field<D, &A::manualViewRotation, &V::manualViewRotation>(),
      field<D, &A::constructionViewIndicator, &V::constructionViewIndicator>(),
      field<D, &A::viewRotationSteps, &V::steps>(),
      {[](const OptionsRecord& r, V& v) { v.maxSteps = r.displaySystem.maxViewRotationSteps; },
       [](const V&, OptionsRecord&) {}},
      field<D, &A::pointSizeType, &V::pointSizeType>(),
      field<D, &A::dialogTabColor, &V::dialogTabColor>(),
      field<D, &A::pointSize, &V::pointSize>(),
      field<D, &A::textDimDisplay, &V::textDim>(),
      field<D, &A::showArcCenter, &V::arcCenter>(),
      field<D, &A::crossHair, &V::crossHair>(),
      field<D, &A::highlightTime, &V::highlightTime>(),
      field<D, &A::smallIcons, &V::smallIcons>(),
      field<D, &A::viewIndicator, &V::viewIndicator>(),
      field<D, &A::keyboardRotation, &V::keyboardRotation>(),
      field<D, &A::zoomFactor, &V::zoomFactor>(),
      field<D, &A::stockDialogAtStartup, &V::stockDialog>(),
      field<D, &A::decimals, &V::decimals>(),
      field<D, &A::viewIndicatorFactor, &V::viewIndicatorFactor>(),
      field<D, &A::selectionProximity, &V::proximity>(),
      field<D, &A::selectionProximityType, &V::proximityType>(),
      {[](const OptionsRecord&, V&) {},
       [](const V& v, OptionsRecord& r) { r.displaySystem.enterScreenSize = v.enterScreenSize; }},
      {[](const OptionsRecord& r, V& v) {
         v.measuredWidth = r.displaySystem.measuredScreenWidth;
         v.measuredHeight = r.displaySystem.measuredScreenHeight;
       },
       [](const V&, OptionsRecord&) {}},
      field<D, &A::showMarker, &V::showMarker>(),
  };
}

}  // namespace

// The enableIf lambdas read values_ when they run, so the slider is disabled while maxSteps is
// below 1, and width and height are enabled only while enterScreenSize is set.
COptDispSysDlg::COptDispSysDlg() : KeyedPage("display_system", displayKeys(), displayFields()) {
  V& v = values_;
  beginRow(QStringLiteral("S&ystem View Rotation:"));
  label(ui::IDSTATIC, QStringLiteral("Slow"));
  slider(kSlider, {}, v.sliderPosition, {1, 15}).enableIf([this] { return values_.maxSteps >= 1; });
  label(ui::IDSTATIC, QStringLiteral("Fast"));
  end();
  beginRow(QStringLiteral("&Keyboard Rotation:"));
  real(kKeyboardRotation, {}, v.keyboardRotation, ui::RealRange::between(0, 45));
  label(ui::IDSTATIC, QStringLiteral("degrees"));
  end();
  check(kViewIndicator, QStringLiteral("Display &View Indicator"), v.viewIndicator);
  check(kConstructionIndicator, QStringLiteral("Display &Construction View Indicator"), v.constructionViewIndicator);
  check(kCrossHair, QStringLiteral("&Use Crosshair Cursor"), v.crossHair);
  real(kCurveError, QStringLiteral("Curve &Error:"), v.curveError, ui::RealRange::any());
  const auto entering = [this] { return values_.enterScreenSize != 0; };
  real(kWidth, QStringLiteral("&Width:"), v.screenWidth, ui::RealRange::any()).enableIf(entering);
  real(kHeight, QStringLiteral("&Height:"), v.screenHeight, ui::RealRange::any()).enableIf(entering);
  real(kHighlight, QStringLiteral("Hi&ghlight Element:"), v.highlightTime, ui::RealRange::any());
  real(kPopups, QStringLiteral("&Temporary Pop-ups:"), v.popupTime, ui::RealRange::any());
  check(kShowVersion, QStringLiteral("Display Versi&on in Title Bar"), v.showVersion);
  check(kShowBuild, QStringLiteral("Display &Build Number in Title Bar"), v.showBuild);
  check(kSmallIcons, QStringLiteral("S&mall Icons in KELVANE Toolbar"), v.smallIcons);
  check(kStockDialog, QStringLiteral("Display the Add Stock/&Fixture Dialog On Startup"), v.stockDialog);
  check(kArcCenter, QStringLiteral("Show &Arc Center"), v.arcCenter);
  beginRow(QStringLiteral("&Zoom Increment:"));
  real(kZoom, {}, v.zoomFactor, ui::RealRange::between(0, 3.4028234663852886e+38));
  label(ui::IDSTATIC, QStringLiteral("factor"));
  end();
  beginRow(QStringLiteral("&Point Size:"));
  real(kPointSize, {}, v.pointSize, ui::RealRange::between(0, 100));
  combo(kPointType, {}, kTypes, v.pointSizeType);
  end();
  integer(kDecimals, QStringLiteral("&Dialog Decimal Precision:"), v.decimals, {2, 8}, ui::IntRange{2, 8});
  real(kIndicatorFactor, QStringLiteral("View &Indicator Display Factor:"), v.viewIndicatorFactor, ui::RealRange::any());
  beginRow(QStringLiteral("Selection Pro&ximity:"));
  real(kProximity, {}, v.proximity, ui::RealRange::between(0, 100));
  combo(kProximityType, {}, kTypes, v.proximityType);
  end();
  // Text/dimensions and manual rotation stay bound and keyed but are never shown, so the user
  // cannot change their values here.
  combo(kTextDim, QStringLiteral("Disp&lay text/dimensions:"), {"In view only", "Always"}, v.textDim)
      .showIf([] { return false; });
  real(kManualRotation, QStringLiteral("Ma&nual View Rotation:"), v.manualViewRotation,
       ui::RealRange::between(0, 3.4028234663852886e+38))
      .showIf([] { return false; });
  check(kEnterScreenSize, QStringLiteral("E&nter Width/Height"), v.enterScreenSize);
  combo(kTabColor, QStringLiteral("Dialog Tab Color/&Style:"),
        {"Original color scheme", "2D Flat/Grey/Dark", "Grey/Black/White text", "Grey/Blue", "Grey/Dark ",
         "White/Dark "},
        v.dialogTabColor);
  check(kShowMarker, QStringLiteral("Show Marker in C&hain in Every Geometry"), v.showMarker);

  // These three match the keys marked written(When::Restart) in displayKeys.
  restartControls({kCurveError, kShowVersion, kShowBuild});
  quietControls({kPointType, kProximityType, kWidth, kHeight, kDecimals});

  onSelectionChange(kPointType, [this] {
    typeChanged(kPointSize, values_.pointSizeType, shownPointType_, values_.pointSize, &V::pointSlot);
  });
  onSelectionChange(kProximityType, [this] {
    typeChanged(kProximity, values_.proximityType, shownProximityType_, values_.proximity, &V::proximitySlot);
  });
  // Position maps to steps reversed: with maxSteps 15, position 1 (Slow) gives 15 steps and
  // position 15 gives 1.
  onSelectionChange(kSlider, [this] {
    if (values_.maxSteps >= 1) values_.steps = values_.maxSteps - widgetAs<QSlider>(kSlider)->value() + 1;
  });
  // The result is ignored here; validate repeats the check and can refuse the page.
  onFocusLeave(kZoom, [this] { zoomIsValid(); });
  // Turning entering off shows the measured size again.
  onClick(kEnterScreenSize, [this] {
    if (values_.enterScreenSize) return;
    values_.screenWidth = values_.measuredWidth;
    values_.screenHeight = values_.measuredHeight;
    // Four decimals: a measured width of 13.3 shows as 13.3000.
    setControlText(kWidth, QString::asprintf("%.4f", values_.measuredWidth));
    setControlText(kHeight, QString::asprintf("%.4f", values_.measuredHeight));
  });
}

// The control's text is parsed rather than the bound field. Example: Percent shown with 2.5 typed,
// then Constant chosen: pointPercent becomes 2.5, pointSize becomes pointConst (0.2 by default)
// and the field is reloaded with it. Text that does not evaluate, or an invalid old type, stores
// nothing; an invalid new type keeps the value.
void COptDispSysDlg::typeChanged(int field, int type, int& shownType, double& value, double& (V::*slot)(int)) {
  if (type == shownType) return;
  if (auto shown = evaluateNumber(controlText(field)); shown && validType(shownType)) (values_.*slot)(shownType) = *shown;
  shownType = type;
  if (validType(type)) value = (values_.*slot)(type);
  loadControl(field);
}

// True unless the text evaluates to a number below 1.01; text that does not evaluate passes. On
// failure the field gets the focus back.
bool COptDispSysDlg::zoomIsValid() {
  const auto zoom = evaluateNumber(controlText(kZoom));
  if (!zoom || *zoom >= 1.01) return true;
  ui::messageBox(QStringLiteral("Please Enter a Number Greater Than 1.01 !"), ui::MB_ICONEXCLAMATION);
  focusControl(kZoom);
  return false;
}

// Controls are saved first so pointSize and proximity hold what was typed; copying them into the
// current type's slot gives the key that writes() keeps that value.
bool COptDispSysDlg::validate() {
  if (!saveControls() || !zoomIsValid()) return false;
  V& v = values_;
  if (validType(v.pointSizeType)) v.pointSlot(v.pointSizeType) = v.pointSize;
  if (validType(v.proximityType)) v.proximitySlot(v.proximityType) = v.proximity;
  return true;
}

// Save writes the point-size and proximity keys of the current types only.
KeyTable<V>::Filter COptDispSysDlg::writes() const {
  // The types are captured when the filter is made. Example: pointSizeType 1 keeps
  // PointTypeSizeConstInch and drops the percent and pixel keys; a type of 5 keeps the pixel key.
  // Keys outside both lists are always kept.
  const int point = values_.pointSizeType, proximity = values_.proximityType;
  return [point, proximity](const Key<V>& k) {
    for (int t = 0; t < 3; ++t) {
      if (std::strcmp(k.name, kPointKeys[t]) == 0) return t == keyIndex(point);
      if (std::strcmp(k.name, kProximityKeys[t]) == 0) return t == keyIndex(proximity);
    }
    return true;
  };
}

// Reset reads the remembered values of the stored types, and the screen size
// only while it is entered.
KeyTable<V>::Filter COptDispSysDlg::resets() const {
  // EnterScreenSize is never reset, so a reset cannot switch entering on or off; the other keys
  // follow writes().
  const auto written = writes();
  const bool entering = values_.enterScreenSize != 0;
  return [written, entering](const Key<V>& k) {
    if (std::strcmp(k.name, "ScreenSize") == 0) return entering;
    if (std::strcmp(k.name, "EnterScreenSize") == 0) return false;
    return written(k);
  };
}

void COptDispSysDlg::afterRead(Source source) {
  V& v = values_;
  // Unless entering is on, a size read from the Settings file is zeroed, which afterLoad's
  // below-0.001 test replaces with the record's size.
  if (source == Source::Settings && !v.enterScreenSize) v.screenWidth = v.screenHeight = 0;
  // With no pointSize or proximity key, each is taken from the slot of its stored type, and the
  // slider position is derived from steps. Example: maxSteps 15 and steps 20 give 15 - 20 + 1 =
  // -4, clamped to position 1.
  if (source == Source::Defaults) {
    v.stockDialog = 1;
    if (validType(v.pointSizeType)) v.pointSize = v.pointSlot(v.pointSizeType);
    if (validType(v.proximityType)) v.proximity = v.proximitySlot(v.proximityType);
    v.sliderPosition = v.maxSteps >= 1 ? std::clamp(v.maxSteps - v.steps + 1, 1, v.maxSteps) : v.sliderPosition;
  }
}

void COptDispSysDlg::afterLoad(const OptionsRecord& record) {
  V& v = values_;
  // Types outside the three entries write no slot.
  if (validType(v.pointSizeType)) v.pointSlot(v.pointSizeType) = v.pointSize;
  if (validType(v.proximityType)) v.proximitySlot(v.proximityType) = v.proximity;
  shownPointType_ = v.pointSizeType;
  shownProximityType_ = v.proximityType;
  // A height under 0.001 counts as no size, and both dimensions come from the record.
  if (v.screenHeight < 0.001) {
    v.screenWidth = record.displaySystem.screenWidth;
    v.screenHeight = record.displaySystem.screenHeight;
  }
  auto* s = widgetAs<QSlider>(kSlider);
  // Position 1 ("Slow") is the largest number of steps. Without a usable
  // maximum the slider means nothing: it is disabled and the steps kept.
  if (v.maxSteps >= 1) {
    // Example: maxSteps 10 and steps 3 give position 8. This range replaces the {1, 15} set in the
    // constructor.
    s->setRange(1, v.maxSteps);
    v.sliderPosition = std::clamp(v.maxSteps - v.steps + 1, 1, v.maxSteps);
  }
}

}  // namespace kvaux::options
