// System > Startup: the general area of the record, its Settings keys, the
// restart question for the two keys that need a restart, Reset Defaults and
// the text limits of the record.
#include <QComboBox>
#include <QLineEdit>

#include "options_fixture.h"

namespace kvaux::test {
namespace {

using Startup = OptionsTest;

// Each value has a known page form: view 3 shows Back View, construction view 2 shows Front View,
// machine datum 1 shows Top View and origin 2 shows Upper Right. lineFont 5 gives way to the
// Settings file's LineFont when one is present.
std::unique_ptr<OptionsRecord> startupRecord(std::unique_ptr<OptionsRecord> r) {
  OptionsGeneral& g = r->general;
  g.autosaveMinutes = 15;
  g.defaultView = 3;
  g.defaultCView = 2;
  g.defaultLayer = 7;
  // Clearing the whole array first makes every byte after the copied name zero, rather than what
  // patternRecord left there.
  std::memset(g.defaultLayerName, 0, sizeof g.defaultLayerName);
  std::strcpy(g.defaultLayerName, "Contours");
  g.analyzeAdvanced = 1;
  g.defaultMachineDatum = 1;
  std::memset(g.startupDirectory, 0, sizeof g.startupDirectory);
  std::strcpy(g.startupDirectory, "/home/parts");
  g.showAdvancedMasking = 0;
  g.originLocation = 2;
  g.lineFont = 5;
  g.openFileAsSaved = 0;
  g.saveWithoutPrompt = 1;
  return r;
}

TEST_F(Startup, LoadsTheRecordAndSavesItsKeysOnOk) {
  auto r = startupRecord(patternRecord());
  // LineFont=2 and DefaultCoord=1 come from the Settings file and win over the record: the combo
  // shows index 2, the coordinates box starts checked and the record's lineFont becomes 2.
  writeSettings("[DefaultSystemParameter]\nLineFont=2\nDefaultCoord=1\n");
  ui.expect("System > Startup", [](Window& w) {
    EXPECT_EQ(w.text("Automatic Saves:"), "15");
    EXPECT_EQ(w.text("View:"), "Back View");
    EXPECT_EQ(w.text("Construction View:"), "Front View");
    EXPECT_EQ(w.text("Machine Datum:"), "Top View");
    EXPECT_TRUE(w.isChecked("Start in Construction View Coordinates"));
    EXPECT_EQ(w.text("Default Layer Name:"), "Contours");
    EXPECT_EQ(w.text("Startup Directory:"), "/home/parts");
    EXPECT_EQ(w.text("Origin Location:"), "Upper Right");
    EXPECT_EQ(qobject_cast<QComboBox*>(w.find("Line Font:"))->currentIndex(), 2);  // the Settings file's
    w.type("Default Layer Name:", "Holes");
    // Open File As Saved disables the View choice, yet defaultView keeps its 3 through OK.
    w.press("Open File As Saved");
    EXPECT_FALSE(w.isEnabled("View:"));
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_STREQ(r->general.defaultLayerName, "Holes");
  EXPECT_EQ(r->general.openFileAsSaved, 1);
  EXPECT_EQ(r->general.defaultView, 3);
  EXPECT_EQ(r->general.lineFont, 2);
  // OK writes each general key under DefaultSystemParameter even when unchanged, while the startup
  // directory goes to DefaultPath and the two file flags to DefaultDisplayParameter.
  const std::pair<const char*, const char*> written[] = {
      {"Autosave", "15"}, {"DefaultView", "3"}, {"DefaultCView", "2"}, {"DefaultLayer", "7"},
      {"DefaultLayerName", "Holes"}, {"AnalyzeAdvanced", "1"}, {"DefaultMachineDatum", "1"},
      {"ShowAdvancedMasking", "0"}, {"OriginLocation", "2"}};
  for (auto [key, value] : written) EXPECT_EQ(setting("DefaultSystemParameter", key), value) << key;
  EXPECT_EQ(setting("DefaultPath", "DIRPath"), "/home/parts");
  EXPECT_EQ(setting("DefaultDisplayParameter", "OpenFileAsSaved"), "1");
  EXPECT_EQ(setting("DefaultDisplayParameter", "SaveWithoutPrompt"), "1");
}

// Out-of-range record values are brought into range; construction views
// reach the ninth entry of their list.
TEST_F(Startup, RecordValuesAreLimited) {
  // view 0 and 12 clamp to Top View and Axonometric View; cview 8 is the ninth entry, Axonometric
  // View, and -4 clamps to Current View; layer 2000 shows 1039 and -3 shows 1.
  struct Case {
    int view, cview, layer;
    const char* viewShown;
    const char* cviewShown;
    const char* layerShown;
  } cases[] = {
      {0, 8, 2000, "Top View", "Axonometric View", "1039"},
      {12, -4, -3, "Axonometric View", "Current View", "1"},
  };
  for (const Case& c : cases) {
    auto r = startupRecord(patternRecord());
    r->general.defaultView = c.view;
    r->general.defaultCView = c.cview;
    r->general.defaultLayer = c.layer;
    ui.expect("System > Startup", [&](Window& w) {
      EXPECT_EQ(w.text("View:"), c.viewShown);
      EXPECT_EQ(w.text("Construction View:"), c.cviewShown);
      EXPECT_EQ(w.text("Default Layer Number:"), c.layerShown);
      w.press("Cancel");
    });
    KVAux_GetOptions(r.get());
  }
}

TEST_F(Startup, RestartKeysAreWrittenOnlyAfterYes) {
  auto r = startupRecord(patternRecord());
  // Changing Line Font or the coordinates box and then leaving the page asks the restart question;
  // No puts both back to what the page opened with and writes nothing.
  ui.expectMessage("WARNING", kRestartQuestion, "&No");
  ui.expect("System > Startup", [](Window& w) {
    qobject_cast<QComboBox*>(w.find("Line Font:"))->setCurrentIndex(4);
    w.press("Start in Construction View Coordinates");
    w.selectTree("Files/Print");
    w.selectTree("System/Startup");
    EXPECT_EQ(qobject_cast<QComboBox*>(w.find("Line Font:"))->currentIndex(), 0);
    EXPECT_FALSE(w.isChecked("Start in Construction View Coordinates"));
    w.press("Cancel");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(setting("DefaultSystemParameter", "LineFont"), "<missing>");

  // Yes writes both restart keys when the page is left, Cancel included: LineFont 4, and
  // DefaultCoord 0 from the unchanged box. Autosave stays missing, since only these two keys go
  // out on Cancel.
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  ui.expect("System > Startup", [](Window& w) {
    qobject_cast<QComboBox*>(w.find("Line Font:"))->setCurrentIndex(4);
    w.press("Cancel");  // Cancel leaves the page too
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(setting("DefaultSystemParameter", "LineFont"), "4");
  EXPECT_EQ(setting("DefaultSystemParameter", "DefaultCoord"), "0");
  EXPECT_EQ(setting("DefaultSystemParameter", "Autosave"), "<missing>");
}

// Reset Defaults reads the Defaults file and marks the page changed, so OK
// writes what it shows.
TEST_F(Startup, ResetDefaultsReachesTheSettingsFile) {
  auto r = startupRecord(patternRecord());
  // Reset reads Autosave 20 and view 7, Isometric View; keys the Defaults file lacks give an empty
  // layer name and a checked Open File As Saved.
  writeDefaults("[DefaultSystemParameter]\nUnits=Inch\nAutosave=20\nDefaultView=7\n"
                "[DefaultDisplayParameter]\nSaveWithoutPrompt=0\n");
  ui.expect("System > Startup", [](Window& w) {
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("Automatic Saves:"), "20");
    EXPECT_EQ(w.text("View:"), "Isometric View");
    EXPECT_EQ(w.text("Default Layer Name:"), "");
    EXPECT_TRUE(w.isChecked("Open File As Saved"));
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->general.autosaveMinutes, 20);
  EXPECT_EQ(r->general.defaultView, 7);
  EXPECT_EQ(setting("DefaultSystemParameter", "Autosave"), "20");
  EXPECT_EQ(setting("DefaultDisplayParameter", "SaveWithoutPrompt"), "0");
}

// The record holds 30 bytes of layer name and 128 of startup directory:
// what fits is kept whole, longer text is refused with a message.
TEST_F(Startup, TextsLongerThanTheRecordAreRefused) {
  auto r = startupRecord(patternRecord());
  // 29 single-byte characters plus the terminator fill the 30-byte layer name exactly.
  const QString fits = QString(29, QChar(u'a'));
  const QString tooLong = QString(15, QChar(u'\u00e9'));  // 15 characters, 30 bytes
  // The limit is 29 bytes, one below the field size to leave room for the terminator; the 15
  // two-byte characters count 30 and are refused.
  ui.expectMessage("WARNING", "The text is too long to be kept: enter at most 29 bytes.");
  ui.expect("System > Startup", [&](Window& w) {
    qobject_cast<QLineEdit*>(w.find("Default Layer Name:"))->setText(tooLong);  // pasted
    w.press("OK");
    // The refused OK keeps the dialog open and puts focus on the offending field so it can be
    // retyped.
    EXPECT_TRUE(w.isOpen());
    EXPECT_EQ(w.focus(), w.find("Default Layer Name:"));
    w.type("Default Layer Name:", fits);
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  // Kept whole: all 29 bytes reach the record.
  EXPECT_EQ(std::string(r->general.defaultLayerName), fits.toStdString());

  std::memset(r->general.defaultLayerName, 'x', sizeof r->general.defaultLayerName);  // no terminator
  ui.expect("System > Startup", [](Window& w) {
    // An unterminated name shows only its first 29 bytes.
    EXPECT_EQ(w.text("Default Layer Name:"), QString(29, QChar(u'x')));
    w.press("Cancel");
  });
  KVAux_GetOptions(r.get());
}

}  // namespace
}  // namespace kvaux::test
