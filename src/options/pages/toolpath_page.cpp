/*
 * Builds the Display > Toolpath page. validate packs the display-tool, mode, normal-vector,
 * alternate-colors and rapids choices into the single "CutDisplay" bit set with encodeCutDisplay.
 * afterRead unpacks them with decodeCutDisplay. The speed slider is stored as toolWait = 9 -
 * speed, and both afterRead and afterLoad recompute speed. The writes, resets and save overrides
 * decide which keys go out. ToolWait (display section) and CutDisplay go through the writes
 * filter, TrailingPathPercent is written when it differs from its start, and the three NC-defaults
 * flags are left out of writes.
 */
#include "options/pages/toolpath_page.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/ids.h"

namespace kvaux::options {
namespace {

using V = ToolpathValues;
constexpr const char* kNc = "DefaultNCParameter";
constexpr const char* kDisplay = "DefaultDisplayParameter";
constexpr const char* kNcSettings = "Settings";

enum Id {
  kDisplayTool = 1000,
  kDisplayMode,
  kNormalVector,
  kAlternateColors,
  kDrawRapids,
  kSpeed,
  kCommit,
  kPostAsk,
  kShowSlices,
  kTrailing,
};

// kToolDrawn must be set for the tool to be shown at all, and kCircles or kHolder only refine it.
// kNoRapids is inverted, so when it is set rapids are not drawn.
enum CutBits { kModeRedraw = 2, kModeOff = 4, kNormal = 1, kToolDrawn = 8, kCircles = 16, kAlternate = 32,
               kNoRapids = 64, kHolder = 128 };

// Both section and name are compared because ToolWait appears in two sections.
bool is(const Key<V>& k, const char* section, const char* name) {
  return std::strcmp(k.section, section) == 0 && std::strcmp(k.name, name) == 0;
}

// The CutDisplay factory value 8 is kToolDrawn alone, which decodes to the header defaults: tool
// "Yes", mode 0, no normal vector, no alternate colors, rapids drawn.
KeyTable<V> toolpathKeys() {
  return {
      intKey(kNc, "TrailingPathPercent", &V::trailingPercent, "10"),
      // Written to the display section, but the factory value lives in the
      // NC section of the Defaults file.
      intKey(kDisplay, "ToolWait", &V::toolWait, "0"),
      intKey(kNc, "ToolWait", &V::toolWait, "0"),
      intKey(kNc, "CutDisplay", &V::cutDisplay, "8"),
      flagKey(kNcSettings, "CommitDontAsk", &V::commitWithoutAsking, "0").inFile(KeyFile::NcDefaults),
      flagKey(kNcSettings, "PostAsk", &V::warnExistingPost, "1").inFile(KeyFile::NcDefaults),
      flagKey(kNcSettings, "ShowSlices", &V::showSlices, "1").inFile(KeyFile::NcDefaults),
  };
}

// Display tool, mode and tool wait are clamped on load. CutDisplay has no field, so the record
// supplies the decoded choices directly.
RecordFields<V> toolpathFields() {
  constexpr auto T = &OptionsRecord::toolpath;
  return {
      clampedField<T, &OptionsToolpathDisplay::displayTool, &V::displayTool, 0, 3>(),
      clampedField<T, &OptionsToolpathDisplay::toolDisplayMode, &V::displayMode, 0, 2>(),
      field<T, &OptionsToolpathDisplay::normalVector, &V::normalVector>(),
      field<T, &OptionsToolpathDisplay::alternateColors, &V::alternateColors>(),
      field<T, &OptionsToolpathDisplay::drawRapids, &V::drawRapids>(),
      clampedField<T, &OptionsToolpathDisplay::toolWait, &V::toolWait, 0, 9>(),
      field<T, &OptionsToolpathDisplay::commitWithoutAsking, &V::commitWithoutAsking>(),
      field<T, &OptionsToolpathDisplay::warnExistingPost, &V::warnExistingPost>(),
      field<T, &OptionsToolpathDisplay::showSlices, &V::showSlices>(),
      // The trailing length comes from the Settings file; the record only
      // receives it.
      {[](const OptionsRecord&, V&) {},
       [](const V& v, OptionsRecord& r) { r.toolpath.trailingPercent = v.trailingPercent; }},
  };
}

}  // namespace

// Circles is tested before holder and redraw before off. For example, 8|16|128 gives displayTool
// 2, and 88 (8|16|64) gives tool 2, mode 0 and no rapids.
void decodeCutDisplay(int bits, ToolpathValues& v) {
  v.displayTool = !(bits & kToolDrawn) ? 0 : (bits & kCircles) ? 2 : (bits & kHolder) ? 3 : 1;
  v.displayMode = (bits & kModeRedraw) ? 1 : (bits & kModeOff) ? 2 : 0;
  v.normalVector = (bits & kNormal) ? 1 : 0;
  v.alternateColors = (bits & kAlternate) ? 1 : 0;
  v.drawRapids = (bits & kNoRapids) ? 0 : 1;
}

// Indexes are clamped before lookup, so displayTool 3 gives 8|128 = 136 and an out-of-range mode
// of 5 is read as 2.
int encodeCutDisplay(const ToolpathValues& v) {
  static const int tool[] = {0, kToolDrawn, kToolDrawn | kCircles, kToolDrawn | kHolder};
  static const int mode[] = {0, kModeRedraw, kModeOff};
  return tool[std::clamp(v.displayTool, 0, 3)] | mode[std::clamp(v.displayMode, 0, 2)] |
         (v.normalVector ? kNormal : 0) | (v.alternateColors ? kAlternate : 0) | (v.drawRapids ? 0 : kNoRapids);
}

COptDispToolpathDlg::COptDispToolpathDlg() : KeyedPage("display_toolpath", toolpathKeys(), toolpathFields()) {
  combo(kDisplayTool, QStringLiteral("&Display Tool:"), {"No", "Yes", "2D Circles", "With Holder"},
        values_.displayTool);
  combo(kDisplayMode, QStringLiteral("Tool Display &Mode:"), {"During cutting", "Upon redraw", "Off"},
        values_.displayMode);
  check(kNormalVector, QStringLiteral("&Normal Vector Display"), values_.normalVector);
  check(kAlternateColors, QStringLiteral("&Alternate Toolpath Colors"), values_.alternateColors);
  check(kDrawRapids, QStringLiteral("Dra&w Rapid Moves"), values_.drawRapids);
  beginRow(QStringLiteral("Animation &Speed:"));
  label(ui::IDSTATIC, QStringLiteral("Slow"));
  // The slider runs from 0 to 9, the same range toolWait is clamped to, so every slider value maps
  // to a valid wait.
  slider(kSpeed, {}, values_.speed, {0, 9}, 1);
  label(ui::IDSTATIC, QStringLiteral("Fast"));
  end();
  check(kCommit, QStringLiteral("Don't &ask to accept or reject toolpaths. Keep all toolpaths."),
        values_.commitWithoutAsking);
  check(kPostAsk, QStringLiteral("During &posting, display a warning if file already exists."),
        values_.warnExistingPost);
  check(kShowSlices, QStringLiteral("Show S&lices During Toolpath Generation"), values_.showSlices);
  beginRow(QStringLiteral("&Trailing Path Length:"));
  integer(kTrailing, {}, values_.trailingPercent, {1, 99});
  label(ui::IDSTATIC, QStringLiteral("% of Tool Path Length"));
  end();
  // The three NC-defaults switches and the trailing length are kept apart
  // from the changed mark: the first go to the record only, the length is
  // written whenever it differs from its start.
  quietControls({kCommit, kPostAsk, kShowSlices, kTrailing});
}

// Both derived values are refreshed after the base checks pass, so save writes the current ones.
// For example, speed 7 gives toolWait 2.
bool COptDispToolpathDlg::validate() {
  if (!PageDialog::validate()) return false;
  values_.toolWait = 9 - values_.speed;
  values_.cutDisplay = encodeCutDisplay(values_);
  return true;
}

// The trailing length is written when it differs from its start value; the
// tool wait and "CutDisplay" when the page changed.
void COptDispToolpathDlg::save() {
  // This filtered write runs before the base save and touches only the trailing key, whatever the
  // changed mark says.
  if (values_.trailingPercent != startValues_.trailingPercent)
    keys_.write(values_, When::Save, [](const Key<V>& k) { return is(k, kNc, "TrailingPathPercent"); });
  KeyedPage::save();
}

KeyTable<V>::Filter COptDispToolpathDlg::writes() const {
  // Only the display-section ToolWait is written; the NC-section ToolWait exists only to supply
  // the factory value.
  return [](const Key<V>& k) { return is(k, kDisplay, "ToolWait") || is(k, kNc, "CutDisplay"); };
}

KeyTable<V>::Filter COptDispToolpathDlg::resets() const {
  // Resets take the NC-defaults flags from their file and ToolWait and CutDisplay from the NC
  // section. The trailing length is not reset.
  return [](const Key<V>& k) { return k.file == KeyFile::NcDefaults || is(k, kNc, "ToolWait") || is(k, kNc, "CutDisplay"); };
}

// toolWait is clamped before speed is derived from it, so a stored 12 becomes 9 and the slider
// shows 0.
void COptDispToolpathDlg::afterRead(Source) {
  decodeCutDisplay(values_.cutDisplay, values_);
  values_.toolWait = std::clamp(values_.toolWait, 0, 9);
  values_.speed = 9 - values_.toolWait;
}

// The record fields already clamped toolWait to 0 to 9, so only the slider value needs rebuilding
// here.
void COptDispToolpathDlg::afterLoad(const OptionsRecord&) {
  values_.speed = 9 - values_.toolWait;
}

}  // namespace kvaux::options
