// "Verification": the verification method, image quality, pauses and
// rendering of machining verification.
#include <algorithm>
#include <cmath>

#include "options/options_state.h"
#include "options/pages/verify_pages.h"
#include "platform/ui/ids.h"

namespace kvaux::options {
namespace {

using V = VerifyValues;
constexpr const char* kSection = "VerifyOptions";

// The pause boxes use kFirstPause through kFirstPause + 6, one per label, so kRefreshRate comes
// right after them.
enum Id {
  kImageQuality = 1000,
  kPixel,
  kStandard,
  kTrueSolids,
  kSamplecut,
  kBeep,
  kBackstep,
  kShadows,
  kCycleColors,
  kSoftwareRender,
  kFirstPause,
  kRefreshRate = kFirstPause + 7,
  kStlTolerance,
};
// These values are compared with verifyMode and follow the order of the radio buttons. The factory
// VerifyMode of 1 is the standard method.
enum Method { kPixelBased, kStandardMethod, kTrueSolidsMethod, kSamplecutMethod };

// Label i belongs to pause box i, which is bit i of pauseEvents.
const char* const kPauseLabels[] = {"End of &Operation", "Ne&xt Tool",   "Next Mo&ve",   "St&art/End Rapid Move(s)",
                                    "Next &Crash",       "Next &Z-Level", "Next P&lunge"};

KeyTable<V> verifyKeys() {
  return {
      flagKey(kSection, "SaveStock", &V::saveStock, "0"),
      flagKey(kSection, "BeepOnCrash", &V::beepOnCrash, "0"),
      intKey(kSection, "VerifyMode", &V::verifyMode, "1"),
      flagKey(kSection, "EnableBackstep", &V::enableBackstep, "0"),
      intKey(kSection, "PauseEvents", &V::pauseEvents, "0"),
      intKey(kSection, "ImageQuality", &V::imageQuality, "5"),
      intKey(kSection, "RenderingRefreshRate", &V::refreshRate, "1"),
      flagKey(kSection, "ShowShadows", &V::showShadows, "0"),
      flagKey(kSection, "CycleColors", &V::cycleColors, "0"),
      flagKey(kSection, "VerifySoftwareRender", &V::softwareRender, "0"),
      realKey(kSection, "StlTolerance", &V::stlTolerance, "1.0", "%f"),
  };
}

// Image quality and refresh rate are clamped to 1 to 10 on load, and the STL tolerance goes
// through clampStlTolerance.
RecordFields<V> verifyFields() {
  constexpr auto A = &OptionsRecord::verification;
  return {
      field<A, &VerificationRecord::SaveStock, &V::saveStock>(),
      field<A, &VerificationRecord::BeepOnCrash, &V::beepOnCrash>(),
      field<A, &VerificationRecord::EnableBackstep, &V::enableBackstep>(),
      field<A, &VerificationRecord::PauseEvents, &V::pauseEvents>(),
      field<A, &VerificationRecord::VerifyMode, &V::verifyMode>(),
      clampedField<A, &VerificationRecord::ImageQuality, &V::imageQuality, 1, 10>(),
      field<A, &VerificationRecord::ShowShadows, &V::showShadows>(),
      field<A, &VerificationRecord::CycleColors, &V::cycleColors>(),
      field<A, &VerificationRecord::VerifySoftwareRender, &V::softwareRender>(),
      clampedField<A, &VerificationRecord::RenderingRefreshRate, &V::refreshRate, 1, 10>(),
      {[](const OptionsRecord& r, V& v) { v.stlTolerance = clampStlTolerance(r.verification.StlTolerance); },
       [](const V& v, OptionsRecord& r) { r.verification.StlTolerance = v.stlTolerance; }},
  };
}

// Spreads the pauseEvents bits over the boxes; for example, 5 ticks boxes 0 and 2.
void pauseBoxesFromBits(V& v) {
  for (size_t i = 0; i < v.pauseAt.size(); ++i) v.pauseAt[i] = (v.pauseEvents >> i) & 1;
}

}  // namespace

// A value that is not finite gives 1.0. Any other value is held to 0.1 to 10, so 25 becomes 10 and
// 0.01 becomes 0.1.
double clampStlTolerance(double factor) { return std::isfinite(factor) ? std::clamp(factor, 0.1, 10.0) : 1.0; }

COptMwVerifyDlg::COptMwVerifyDlg() : VerifyPage("verification", verifyKeys(), verifyFields()) {
  V& v = values_;
  // Both predicates read the shared state each time they run, so enabling follows later changes to
  // verifyOnly and verificationLock.
  auto verifyOnly = [] { return state().verifyOnly; };
  auto choosable = [] { return !state().verifyOnly && !state().verificationLock; };

  beginRow(QStringLiteral("Image &Quality:"));
  label(ui::IDSTATIC, QStringLiteral("Low")).enableIf([=] { return !verifyOnly(); });
  slider(kImageQuality, {}, v.imageQuality, {1, 10}, 1).enableIf([=] { return !verifyOnly(); });
  label(ui::IDSTATIC, QStringLiteral("High")).enableIf([=] { return !verifyOnly(); });
  end();
  radio({},
        {{kPixel, QStringLiteral("&Pixel-Based Verification - All Operations")},
         {kStandard, QStringLiteral("S&tandard Verification - All Operations")},
         {kTrueSolids, QStringLiteral("T&rue Solids Verification - 2/3 Axis Milling Operations")},
         {kSamplecut, QStringLiteral("Sa&mplecut Verification - All Milling Operations")}},
        v.verifyMode);
  control(kPixel)->enableIf([=] { return !verifyOnly(); });
  // Pixel-based needs only verifyOnly to be off, while the other three methods also need
  // verificationLock off.
  for (int id : {kStandard, kTrueSolids, kSamplecut}) control(id)->enableIf(choosable);
  // The switches beside the pauses, so the page fits its area.
  beginRow();
  beginColumn();
  check(kBeep, QStringLiteral("&Beep when Crash"), v.beepOnCrash);
  check(kBackstep, QStringLiteral("&Enable Back Step"), v.enableBackstep).enableIf([=] { return !verifyOnly(); });
  // Capturing this lets the shadows box follow the method chosen at the moment it is checked.
  check(kShadows, QStringLiteral("Show S&hadows"), v.showShadows).enableIf([this, choosable] {
    return choosable() && values_.verifyMode == kStandardMethod;
  });
  check(kCycleColors, QStringLiteral("C&ycle Colors"), v.cycleColors);
  check(kSoftwareRender, QStringLiteral("Use Soft&ware Rendering"), v.softwareRender);
  stretch();
  end();
  beginGroup(QStringLiteral("Pause At:"));
  for (size_t i = 0; i < v.pauseAt.size(); ++i)
    check(kFirstPause + static_cast<int>(i), QString::fromLatin1(kPauseLabels[i]), v.pauseAt[i]).enableIf(choosable);
  end();
  end();
  // The rendering slider and its labels are enabled only for the samplecut method.
  auto samplecut = [this, verifyOnly] { return !verifyOnly() && values_.verifyMode == kSamplecutMethod; };
  beginRow(QStringLiteral("Samplecut Re&ndering:"));
  label(ui::IDSTATIC, QStringLiteral("Low")).enableIf(samplecut);
  slider(kRefreshRate, {}, v.refreshRate, {1, 10}, 1).enableIf(samplecut);
  label(ui::IDSTATIC, QStringLiteral("High")).enableIf(samplecut);
  end();
  beginRow(QStringLiteral("STL Tolerance &Factor:"));
  // The field accepts any number; validate clamps it into the range the label shows.
  real(kStlTolerance, {}, v.stlTolerance, ui::RealRange::any());
  label(ui::IDSTATIC, QStringLiteral("[0.1, 10.0]"));
  end();

  // Any method click reapplies methodRules and reloads the shadows box, so a cleared value shows
  // at once.
  for (int id : {kPixel, kStandard, kTrueSolids, kSamplecut})
    onClick(id, [this] {
      methodRules();
      loadControl(kShadows);
    });
}

// Shadows belong to the standard method only.
void COptMwVerifyDlg::methodRules() {
  // Choosing the standard method again does not bring back a cleared shadows value.
  if (values_.verifyMode != kStandardMethod) values_.showShadows = 0;
}

// The boxes are packed back into bits, so boxes 0 and 2 give 5. The tolerance is clamped and the
// field reloaded, so an entry of 0 shows 0.1.
bool COptMwVerifyDlg::validate() {
  if (!PageDialog::validate()) return false;
  V& v = values_;
  v.pauseEvents = 0;
  for (size_t i = 0; i < v.pauseAt.size(); ++i) v.pauseEvents |= v.pauseAt[i] ? 1 << i : 0;
  v.stlTolerance = clampStlTolerance(v.stlTolerance);
  loadControl(kStlTolerance);
  return true;
}

// Clamping here covers values read from a file, which do not pass through the record's clamping
// lambda.
void COptMwVerifyDlg::afterRead(Source) {
  values_.stlTolerance = clampStlTolerance(values_.stlTolerance);
  pauseBoxesFromBits(values_);
  methodRules();
}

// The record lambda already clamped stlTolerance, so only the boxes and the shadows rule remain to
// apply.
void COptMwVerifyDlg::afterLoad(const OptionsRecord&) {
  pauseBoxesFromBits(values_);
  methodRules();
}

}  // namespace kvaux::options
