/*
 * Implements the system startup page. Most keys are in DefaultSystemParameter, two are in
 * DefaultDisplayParameter, and the directory is DIRPath under DefaultPath. The record fields use
 * the general area of the options record, where the view is held one higher than its zero-based
 * combo index. Combo indices are clamped into their item counts after a file read and when a
 * record is loaded. The line font combo is filled with pictures, and the line font and
 * construction coordinates are restart controls. validate() refuses text that would not fit the
 * record's byte fields.
 */
#include <kvresources/pictures.h>

#include <QComboBox>

#include <algorithm>

#include "options/pages/system_pages.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pickers.h"

namespace kvaux::options {
namespace {

using V = StartupValues;
constexpr const char* kSystem = "DefaultSystemParameter";
constexpr const char* kDisplay = "DefaultDisplayParameter";

enum Id {
  kAutosave = 1000,
  kView,
  kConstructionView,
  kMachineDatum,
  kConstructionCoordinates,
  kLayer,
  kLayerName,
  kAnalyze,
  kDirectory,
  kBrowse,
  kAdvancedMasking,
  kOrigin,
  kLineFont,
  kOpenAsSaved,
  kSaveWithoutPrompt,
};

const QStringList kViews = {"Top View",   "Front View", "Back View",        "Bottom View",
                            "Right View", "Left View",  "Isometric View", "Axonometric View"};

KeyTable<V> startupKeys() {
  return {
      intKey(kSystem, "Autosave", &V::autosave, "5"),
      intKey(kSystem, "DefaultView", &V::view, "1").plus(1),
      intKey(kSystem, "DefaultCView", &V::constructionView, "1"),
      intKey(kSystem, "DefaultLayer", &V::layer, "1"),
      textKey(kSystem, "DefaultLayerName", &V::layerName),
      flagKey(kSystem, "AnalyzeAdvanced", &V::analyzeAdvanced, "0"),
      intKey(kSystem, "DefaultMachineDatum", &V::machineDatum, "0"),
      textKey("DefaultPath", "DIRPath", &V::startupDirectory),
      flagKey(kSystem, "ShowAdvancedMasking", &V::advancedMasking, "0"),
      intKey(kSystem, "OriginLocation", &V::originLocation, "0"),
      flagKey(kDisplay, "OpenFileAsSaved", &V::openFileAsSaved, "1"),
      flagKey(kDisplay, "SaveWithoutPrompt", &V::saveWithoutPrompt, "0"),
      flagKey(kSystem, "DefaultCoord", &V::constructionCoordinates, "0").written(When::Restart),
      intKey(kSystem, "LineFont", &V::lineFont, "0").written(When::Restart),
  };
}

// The layer number: negative becomes 1, beyond the last layer the last.
int layerFromRecord(int layer) { return layer < 0 ? 1 : std::min(layer, 1039); }

RecordFields<V> startupFields() {
  constexpr auto G = &OptionsRecord::general;
  return {
      field<G, &OptionsGeneral::autosaveMinutes, &V::autosave>(),
      {[](const OptionsRecord& r, V& v) { v.view = std::clamp(r.general.defaultView - 1, 0, 7); },
       [](const V& v, OptionsRecord& r) { r.general.defaultView = v.view + 1; }},
      clampedField<G, &OptionsGeneral::defaultCView, &V::constructionView, 0, 8>(),
      {[](const OptionsRecord& r, V& v) { v.layer = layerFromRecord(r.general.defaultLayer); },
       [](const V& v, OptionsRecord& r) { r.general.defaultLayer = v.layer; }},
      textField<G, &OptionsGeneral::defaultLayerName, &V::layerName>(),
      field<G, &OptionsGeneral::analyzeAdvanced, &V::analyzeAdvanced>(),
      clampedField<G, &OptionsGeneral::defaultMachineDatum, &V::machineDatum, 0, 8>(),
      textField<G, &OptionsGeneral::startupDirectory, &V::startupDirectory>(),
      field<G, &OptionsGeneral::showAdvancedMasking, &V::advancedMasking>(),
      clampedField<G, &OptionsGeneral::originLocation, &V::originLocation, 0, 4>(),
      // The line font comes from the Settings file at page start; the record
      // only receives it.
      {[](const OptionsRecord&, V&) {}, [](const V& v, OptionsRecord& r) { r.general.lineFont = v.lineFont; }},
      field<G, &OptionsGeneral::openFileAsSaved, &V::openFileAsSaved>(),
      field<G, &OptionsGeneral::saveWithoutPrompt, &V::saveWithoutPrompt>(),
  };
}


}  // namespace

COptSysStartupDlg::COptSysStartupDlg() : KeyedPage("system_startup", startupKeys(), startupFields()) {
  beginRow(QStringLiteral("&Automatic Saves:"));
  integer(kAutosave, {}, values_.autosave, {0, 300}, ui::IntRange{1, 300});
  label(ui::IDSTATIC, QStringLiteral("minutes"));
  end();
  // The view combo is disabled while Open File As Saved is checked.
  combo(kView, QStringLiteral("&View:"), kViews, values_.view).enableIf([this] { return !values_.openFileAsSaved; });
  combo(kConstructionView, QStringLiteral("C&onstruction View:"), QStringList{"Current View"} + kViews,
        values_.constructionView);
  combo(kMachineDatum, QStringLiteral("&Machine Datum:"), QStringList{"None"} + kViews, values_.machineDatum);
  check(kConstructionCoordinates, QStringLiteral("Start in Construction View &Coordinates"),
        values_.constructionCoordinates);
  integer(kLayer, QStringLiteral("Default &Layer Number:"), values_.layer, {0, 255});
  // The limit counts characters, but validate() also checks the text's byte size against the
  // record field.
  edit(kLayerName, QStringLiteral("Default Layer &Name:"), values_.layerName, {.limit = 29});
  check(kAnalyze, QStringLiteral("&Detailed Analyze Information"), values_.analyzeAdvanced);
  beginRow(QStringLiteral("Startup D&irectory:"));
  edit(kDirectory, {}, values_.startupDirectory, {.limit = 256});
  button(kBrowse, QStringLiteral("..."));
  end();
  check(kAdvancedMasking, QStringLiteral("Show Advanced Mas&king at Startup"), values_.advancedMasking);
  combo(kOrigin, QStringLiteral("Origin Loca&tion:"),
        {"Lower Left", "Upper Left", "Upper Right", "Lower Right", "Center"}, values_.originLocation);
  // Seven empty items; the loop below gives each an icon and a name. afterRead clamps the font
  // index to 0-6 to match.
  combo(kLineFont, QStringLiteral("Line &Font:"), QStringList(7, QString()), values_.lineFont);
  check(kOpenAsSaved, QStringLiteral("Open File As &Saved"), values_.openFileAsSaved);
  check(kSaveWithoutPrompt, QStringLiteral("Save &without prompt"), values_.saveWithoutPrompt);

  auto* fonts = widgetAs<QComboBox>(kLineFont);
  fonts->setIconSize(QSize(64, 12));
  for (int i = 0; i < kvres::kLineFontCount; ++i) {
    const kvres::Picture font = kvres::lineFont(i);
    fonts->setItemIcon(i, font.icon);
    // The font name serves as both the tooltip and the accessible text, since the item text is
    // empty.
    fonts->setItemData(i, font.name, Qt::ToolTipRole);
    fonts->setItemData(i, font.name, Qt::AccessibleTextRole);
  }

  restartControls({kConstructionCoordinates, kLineFont});
  quietControls({kBrowse});
  onClick(kBrowse, [this] {
    // A cancelled picker leaves the text and the changed state alone.
    if (auto folder = ui::pickFolder(QStringLiteral("Select Startup Directory"), controlText(kDirectory))) {
      setControlText(kDirectory, *folder);
      markChanged();
    }
  });
}

void COptSysStartupDlg::afterRead(Source) {
  // Each index is clamped to its combo's size: 8 views, 9 items with Current View or None, 5
  // origins and 7 fonts.
  values_.view = std::clamp(values_.view, 0, 7);
  values_.constructionView = std::clamp(values_.constructionView, 0, 8);
  values_.machineDatum = std::clamp(values_.machineDatum, 0, 8);
  values_.originLocation = std::clamp(values_.originLocation, 0, 4);
  values_.lineFont = std::clamp(values_.lineFont, 0, 6);
}

// The record keeps 30 bytes of layer name and 128 of startup directory:
// longer text is refused, not cut.
bool COptSysStartupDlg::validate() {
  // saveControls runs first so the values hold the text currently shown before its size is
  // checked.
  if (!saveControls()) return false;
  const struct {
    int id;
    const QString& text;
    size_t size;
  } texts[] = {{kLayerName, values_.layerName, KVAUX_OPTIONS_LAYER_NAME_BYTES},
               {kDirectory, values_.startupDirectory, KVAUX_OPTIONS_STARTUP_DIR_BYTES}};
  for (const auto& t : texts) {
    if (fitsField(t.text, t.size)) continue;
    // The count shown is the size minus one, so a 30-byte field asks for at most 29 bytes.
    ui::messageBox(QStringLiteral("The text is too long to be kept: enter at most %1 bytes.").arg(t.size - 1),
                   ui::MB_ICONEXCLAMATION);
    focusControl(t.id);
    return false;
  }
  return true;
}

}  // namespace kvaux::options
