// Colors > Palette and Colors > System through the options export: the
// scheme bar, the entity list and its picker, the switches, and what
// reaches the record, COLORS.INI and ColorKit.
#include <colorkit/palette.h>
#include <displaykit/highlight.h>
#include <sys/stat.h>

#include <QHeaderView>
#include <QImage>
#include <QTreeWidget>

#include <fstream>
#include <sstream>

#include "color_file_sample.h"
#include "colors/color_pages.h"
#include "colors/color_store.h"
#include "options/options_state.h"
#include "options_fixture.h"
#include "platform/profile.h"

namespace kvaux::test {
namespace {

constexpr int kList = COptColorEntitiesDlg::kList;
constexpr int kFirstCustomButton = 1400;
const QString kScheme = QStringLiteral("Sc&heme:");
const QString kUnsaved = QStringLiteral(
    "Current color scheme not saved and the changes would be lost. Do you want to save it?");
const QString kTaken = QStringLiteral("Scheme name is already present in the list. Please select a different name.");
const QString kReserved = QStringLiteral("This name is a system specific name, please rename your scheme!");

// Blip's index in a sample scheme of `seed` (Blip is the third key).
int sampleBlip(int seed) { return sampleEntity(seed, 2); }

std::string readText(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class ColorPages : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    colorStore() = ColorStore{};
    DisplayKit_SetOverrideHighlightLinePattern(0);
    DisplayKit_OverrideHighlightLinePattern(0);
    colorFile_ = folder_ / "COLORS.INI";
  }

  // COLORS.INI from `schemes`, read as the host does at start-up; the
  // record then holds the palette the host got.
  void initColors(const std::vector<SampleScheme>& schemes, const SampleSettings& settings = {}) {
    std::ofstream(colorFile_) << sampleColorFile(schemes, settings);
    initFromFolder();
  }
  void initFromFolder() {
    ASSERT_EQ(KVAux_ColorsInitFromPath(folder_.c_str(), &host_), 1);
    record_ = validRecord(patternRecord());
    record_->palette = host_;
  }
  std::string colorSetting(const char* section, const char* key) const {
    return profile::readString(colorFile_.string(), section, key, "<missing>");
  }
  std::string colorFileText() const { return readText(colorFile_); }

  // Opens the options dialog at `page` and runs `script` there; the script
  // ends the dialog.
  int options(const QString& page, Script script) {
    options::state() = options::State{};
    ui.expect("System > Startup", [page, script](Window& w) {
      w.selectTree(page);
      script(w);
    });
    return KVAux_GetOptions(record_.get());
  }

  // The picker opened by a click beyond the first third of Blip's row, one
  // step right, chosen.
  void pickNextColorForBlip(Window& w) {
    ui.expect("", [](Window& picker) {
      picker.key(Qt::Key_Right);
      picker.key(Qt::Key_Return);
    });
    w.clickAt(kList, "Blip", 0.5);
  }

  void saveAs(const QString& name) {
    ui.expect("Save Color Scheme", [name](Window& d) {
      d.type("&Name:", name);
      d.press("OK");
    });
  }

  std::filesystem::path colorFile_;
  SchemePalette host_{};
  std::unique_ptr<OptionsRecord> record_;
};

// An edit turns a built-in scheme into "<Untitled>"; "&Save" asks for a
// name, refuses taken and reserved ones, and the saved scheme reaches the
// file, the record and ColorKit at OK.
TEST_F(ColorPages, AnEditedBuiltInSchemeIsSavedUnderANewName) {
  initColors(builtInSamples());
  const int blip = sampleBlip(1);
  ASSERT_EQ(options("Colors/System", [&](Window& w) {
              EXPECT_EQ(w.text(kScheme), "Default Scheme");
              for (const char* button : {"&Save", "Save &As", "&Delete"}) EXPECT_FALSE(w.isEnabled(button));
              pickNextColorForBlip(w);
              EXPECT_EQ(w.text(kScheme), "<Untitled>");
              EXPECT_TRUE(w.isEnabled("&Save"));
              EXPECT_TRUE(w.isEnabled("Save &As"));
              EXPECT_FALSE(w.isEnabled("&Delete"));

              ui.expect("Save Color Scheme", [](Window& d) {
                EXPECT_EQ(d.text("&Name:"), "Untitled");
                d.type("&Name:", "Default Scheme");
                d.press("OK");
              });
              ui.expectMessage("WARNING", kTaken);
              ui.expect("Save Color Scheme", [](Window& d) {
                EXPECT_EQ(d.text("&Name:"), "Default Scheme");
                d.type("&Name:", "From File Scheme");
                d.press("OK");
              });
              ui.expectMessage("WARNING", kReserved);
              saveAs("Mine");
              w.press("&Save");
              EXPECT_EQ(w.text(kScheme), "Mine");
              EXPECT_TRUE(w.rows(kScheme).endsWith("Mine"));
              EXPECT_FALSE(w.isEnabled("&Save"));
              EXPECT_TRUE(w.isEnabled("&Delete"));
              w.press("OK");
            }),
            1);
  EXPECT_EQ(record_->palette.entityColors[SchemeEntity_Blip], blip + 1);
  EXPECT_EQ(colorSetting("DefaultSettings", "NumCustomScheme"), "1");
  EXPECT_EQ(colorSetting("DefaultSettings", "CurrentScheme"), "CustomScheme1");
  EXPECT_EQ(colorSetting("CustomScheme1", "Name"), "Mine");
  EXPECT_EQ(colorSetting("CustomScheme1", "Blip"), std::to_string(blip + 1));
  EXPECT_EQ(colorSetting("DefaultScheme", "Blip"), std::to_string(blip));
}

// No drops the edits everywhere: the record keeps its palette, the file is
// not written, and ColorKit holds the scheme's colours again, not the
// edited ones it was handed for the question.
TEST_F(ColorPages, NoDropsTheEditsInRecordFileAndColorKit) {
  initColors(builtInSamples());
  const std::string file = colorFileText();
  const SchemePalette before = record_->palette;
  ASSERT_EQ(options("Colors/Palette", [&](Window& w) {
              ui.expect("Select Color", [](Window& d) {
                d.type("&HTML:", "#ff8000");
                d.press("OK");
              });
              w.press(kFirstCustomButton);
              EXPECT_EQ(w.text(kScheme), "<Untitled>");
              ui.expectMessage("KELVANE", kUnsaved, "&No");
              w.selectTree("Colors/System");
              EXPECT_EQ(colorkit::paletteColor(48), before.colors[48]);
              w.selectTree("Colors/Palette");
              EXPECT_EQ(w.text(kScheme), "Default Scheme");
              EXPECT_FALSE(w.rows(kScheme).contains("<Untitled>"));
              w.press("OK");
            }),
            1);
  EXPECT_TRUE(differingBytes(&before, &record_->palette, sizeof before).empty());
  EXPECT_EQ(colorFileText(), file);
}

// Deleting a user scheme renumbers the rest; the current scheme falls back
// to the default one. A scheme saved while the from-file scheme exists goes
// before it. Cancel still writes what the user saved or deleted.
TEST_F(ColorPages, DeleteRenumbersAndTheFromFileSchemeStaysLast) {
  auto schemes = builtInSamples();
  schemes.push_back({"CustomScheme1", "First", 6});
  schemes.push_back({"CustomScheme2", "Second", 7});
  initColors(schemes, {.current = "CustomScheme1"});
  KVAux_vSetFromFileScheme(1);
  KVAux_vSetFromFileScheme(0);
  options("Colors/System", [&](Window& w) {
              EXPECT_EQ(w.text(kScheme), "First");
              EXPECT_TRUE(w.isEnabled("&Delete"));
              w.press("&Delete");
              EXPECT_EQ(w.text(kScheme), "Default Scheme");
              EXPECT_FALSE(w.rows(kScheme).contains("First"));
              w.press("Cancel");
            });
  EXPECT_EQ(colorSetting("DefaultSettings", "NumCustomScheme"), "1");
  EXPECT_EQ(colorSetting("CustomScheme1", "Name"), "Second");
  EXPECT_EQ(colorSetting("CustomScheme2", "Name"), "<missing>");
  EXPECT_EQ(colorSetting("DefaultSettings", "CurrentScheme"), "DefaultScheme");

  KVAux_vSetFromFileScheme(1);
  ASSERT_EQ(options("Colors/System", [&](Window& w) {
              EXPECT_EQ(w.text(kScheme), "From File Scheme");
              pickNextColorForBlip(w);
              saveAs("Third");
              w.press("Save &As");
              EXPECT_EQ(w.rows(kScheme).mid(5), (QStringList{"Second", "Third", "From File Scheme"}));
              w.press("OK");
            }),
            1);
  ColorStore& store = colorStore();
  EXPECT_EQ(store.scheme(store.schemeCount() - 1)->key, "DunmarshFromFileScheme");
  EXPECT_EQ(colorSetting("CustomScheme2", "Name"), "Third");
  EXPECT_EQ(colorSetting("DefaultSettings", "CurrentScheme"), "CustomScheme2");
}

// The switches apply at once, reach the file at OK even with no scheme
// chosen, and SurfaceArrow goes to the record as -1 while flagged; the
// working scheme keeps its own SurfaceArrow when the record holds -1.
TEST_F(ColorPages, SwitchesApplyAtOnceAndReachTheFile) {
  initColors(builtInSamples(), {.useCurColorForToolpath = 0});
  record_->palette.entityColors[SchemeEntity_SurfaceArrow] = -1;
  ASSERT_EQ(options("Colors/System", [&](Window& w) {
              EXPECT_TRUE(w.isChecked("&Thicken Entity in Multi-Select"));
              w.press("Surface Arrow &Color Same as Surface");
              w.press("&Use Current Color for Toolpath Display");
              w.press("&Thicken Entity in Multi-Select");
              EXPECT_EQ(DisplayKit_GetOverrideHighlightLinePattern(), 1);
              EXPECT_EQ(DisplayKit_HighlightLinePatternShown(), 1);
              EXPECT_EQ(KVAux_GetUseCurClrForToolpath(), 1);
              w.press("OK");
            }),
            1);
  EXPECT_EQ(record_->palette.entityColors[SchemeEntity_SurfaceArrow], -1);
  EXPECT_EQ(colorStore().workingScheme().palette.entityColors[SchemeEntity_SurfaceArrow],
            sampleEntity(1, 3));
  EXPECT_EQ(colorSetting("DefaultSettings", "SArrowSameAsElement"), "1");
  EXPECT_EQ(colorSetting("DefaultSettings", "UseCurColorForToolpath"), "1");
}

// Opened at Shading the palette page is never made: the entity page alone
// commits its change.
TEST_F(ColorPages, OpenedAtShadingTheSystemPageCommitsAlone) {
  initColors(builtInSamples());
  ui.expect("Display > Shading", [&](Window& w) {
    w.selectTree("Colors/System");
    w.choose(kScheme, "White Background Scheme");
    w.press("OK");
  });
  KVAux_nGetShadeOptionsNew(record_.get());
  EXPECT_EQ(colorSetting("DefaultSettings", "CurrentScheme"), "WhiteBackgroundScheme");
  EXPECT_EQ(colorkit::paletteColor(0), packColor(sampleRed(2, 0), sampleGreen(2, 0), sampleBlue(2, 0)));
}

// Without COLORS.INI a save creates it; a read-only one stays as it is and
// the user is told.
TEST_F(ColorPages, AMissingFileIsCreatedAndAReadOnlyOneReported) {
  initFromFolder();
  ASSERT_EQ(options("Colors/System", [&](Window& w) {
              pickNextColorForBlip(w);
              saveAs("Mine");
              w.press("Save &As");
              w.press("OK");
            }),
            1);
  EXPECT_EQ(colorSetting("CustomScheme1", "Name"), "Mine");

  const std::string file = colorFileText();
  ::chmod(colorFile_.c_str(), 0444);
  ui.expectMessage("WARNING", QStringLiteral("The file \"%1\" could not be written. Your changes have not been saved.")
                                  .arg(QString::fromStdString(colorFile_.string())));
  ASSERT_EQ(options("Colors/System", [&](Window& w) {
              w.choose(kScheme, "Default Scheme");
              w.press("OK");
            }),
            1);
  EXPECT_EQ(colorFileText(), file);
}

// Hand-edited files: an index outside the palette draws no colour and
// leaves the picker unmarked; a current scheme the list lacks selects the
// first one. Clicks in the first third of a row open no picker.
TEST_F(ColorPages, BadIndexesDrawNothingAndAMissingCurrentSelectsTheFirst) {
  std::ofstream(colorFile_) << sampleColorFile(builtInSamples(), {.current = "CustomScheme9"});
  initFromFolder();
  record_->palette.entityColors[SchemeEntity_Blip] = 5000;
  ASSERT_EQ(options("Colors/System", [&](Window& w) {
              EXPECT_EQ(w.text(kScheme), "Default Scheme");
              auto* list = qobject_cast<QTreeWidget*>(w.find(kList));
              const QImage shown = list->viewport()->grab().toImage();
              auto colourAt = [&](const QString& row) {
                const QRect cell = list->visualItemRect(list->findItems(row, Qt::MatchExactly).front());
                return shown.pixelColor(list->header()->sectionPosition(1) + list->header()->sectionSize(1) / 2,
                                        cell.center().y());
              };
              EXPECT_EQ(colourAt("Blip"), list->palette().base().color());
              const int32_t rubberBand = record_->palette.entityColors[SchemeEntity_RubberBandBox];
              EXPECT_EQ(colorkit::fromQColor(colourAt("Rubber-band Box")), record_->palette.colors[rubberBand]);

              w.clickAt(kList, "Blip", 0.3);
              ui.expect("", [](Window& picker) {
                picker.key(Qt::Key_Return);  // the cursor starts at 0 when nothing is marked
              });
              w.clickAt(kList, "Blip", 0.9);
              ui.expectMessage("KELVANE", kUnsaved, "&Yes");
              saveAs("Fixed");
              w.press("OK");
            }),
            1);
  EXPECT_EQ(record_->palette.entityColors[SchemeEntity_Blip], 0);
  EXPECT_EQ(colorSetting("CustomScheme1", "Blip"), "0");
}

}  // namespace
}  // namespace kvaux::test
