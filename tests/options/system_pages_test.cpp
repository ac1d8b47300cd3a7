// System > Memory, System > Paths and System > Input Device without its
// module: keys read at page start, written only after the restart
// question's Yes, put back on No, Reset Defaults; the Paths page's
// directories, ToolLib.ini and the published copies.
#include <devicekit/devicekit.h>
#include <ncdefaults/ncdefaults.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>

#include <array>
#include <fstream>

#include "options/options_state.h"
#include "options/pages/system_pages.h"
#include "options/system_directories.h"
#include "options_fixture.h"
#include "platform/profile.h"

namespace kvaux::test {
namespace {

// Section of the memory and Recent files keys read back below.
constexpr const char* kSystem = "DefaultSystemParameter";

// Fixture whose onPage opens the dialog with a fresh valid record, goes to one page and leaves the
// closing button to the script; results are checked in the Settings file.
class SystemPages : public OptionsTest {
 protected:
  // Opens the options dialog, selects `page` and runs `script` there.
  void onPage(const char* page, const std::function<void(Window&)>& script) {
    // Only lastPage of the shared options::state() is reset, unlike the Shading fixture; the rest
    // of that state carries over between runs in one test.
    options::state().lastPage = -1;
    ui.expect("System > Startup", [&](Window& w) {
      w.selectTree(page);
      script(w);
    });
    // The record is a temporary that lives until the call returns; these tests check only the
    // files.
    KVAux_GetOptions(validRecord(patternRecord()).get());
  }
};

TEST_F(SystemPages, MemoryKeysNeedTheRestartQuestion) {
  writeSettings("[DefaultSystemParameter]\nPatheditvm=32000\nCurveProjectionMaxNumPoints=500\n");
  const std::string before = settingsText();
  // The restart question comes when the changed page is left. No restores the typed size and the
  // Apply limit choice, and OK then writes nothing, so the file stays byte for byte as before.
  ui.expectMessage("WARNING", kRestartQuestion, "&No");
  onPage("System/Memory", [](Window& w) {
    EXPECT_EQ(w.text("Toolpath INC Edit Size:"), "32000");
    EXPECT_EQ(w.text("Max Number of Points"), "500");
    EXPECT_FALSE(w.isChecked("Apply limit throughout KELVANE"));
    EXPECT_TRUE(w.isChecked("Apply limit only for translated files"));
    w.type("Toolpath INC Edit Size:", "1000");
    w.press("Apply limit throughout KELVANE");
    w.selectTree("System/Startup");
    w.selectTree("System/Memory");
    EXPECT_EQ(w.text("Toolpath INC Edit Size:"), "32000");
    EXPECT_FALSE(w.isChecked("Apply limit throughout KELVANE"));
    w.press("OK");
  });
  EXPECT_EQ(settingsText(), before);

  // With Yes, all four memory keys are written, Patheditvm included although unchanged; pressing
  // Apply limit only for translated files, which opened checked, leaves both use keys at 0.
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  onPage("System/Memory", [](Window& w) {
    w.type("Max Number of Points", "20000");
    w.press("Apply limit only for translated files");
    w.selectTree("System/Startup");  // written on leaving, kept after Cancel
    w.press("Cancel");
  });
  const std::pair<const char*, const char*> written[] = {
      {"Patheditvm", "32000"},
      {"CurveProjectionMaxNumPoints", "20000"},
      {"CurveProjectionMaxUsedByKelvane", "0"},
      {"CurveProjectionMaxUsedByTranslators", "0"}};
  for (auto [key, value] : written) EXPECT_EQ(setting(kSystem, key), value) << key;
}

TEST_F(SystemPages, MemoryResetReadsTheDefaultsFileAndAsks) {
  // Reset takes Patheditvm 128000 and the Kelvane switch from the Defaults file; Max Number of
  // Points, absent there, resets to 16384, and the changed page still asks before OK writes.
  writeDefaults("[DefaultSystemParameter]\nUnits=Inch\nPatheditvm=128000\nCurveProjectionMaxUsedByKelvane=1\n");
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  onPage("System/Memory", [](Window& w) {
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("Toolpath INC Edit Size:"), "128000");
    EXPECT_EQ(w.text("Max Number of Points"), "16384");
    EXPECT_TRUE(w.isChecked("Apply limit throughout KELVANE"));
    w.press("OK");
  });
  EXPECT_EQ(setting(kSystem, "Patheditvm"), "128000");
  EXPECT_EQ(setting(kSystem, "CurveProjectionMaxUsedByKelvane"), "1");
}

// Listed in the order of the keys FontPath, PltPath, ToolPath, MaskingTemplatesPath, MachSimPath,
// HotKeysIniPath, ColorsIniPath and PostMenuPath, which the No test pairs with its shown array.
const char* const kDirectoryLabels[] = {"Fonts:",   "Plotter:", "Tools:",  "Masking Templates:", "Machine Simulation:",
                                        "Hotkeys:", "Colors:",  "PostMenu:"};

// Missing keys show empty directories and stay missing: only what the user
// edits is written, and the machine simulation directory reaches the NC
// defaults library.
TEST_F(SystemPages, PathsWriteOnlyEditedKeys) {
  writeSettings("[DefaultPath]\nFontPath=/opt/fonts\n");
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  onPage("System/Paths", [](Window& w) {
    EXPECT_EQ(w.text("Fonts:"), "/opt/fonts");
    for (const char* label : kDirectoryLabels)
      if (std::string(label) != "Fonts:") EXPECT_EQ(w.text(label), "") << label;
    EXPECT_EQ(w.text("Tool Library:"), "");
    EXPECT_FALSE(w.isEnabled("Tool Library:"));  // no ToolLib.ini to keep it in
    // With no keys, the file preview shows checked and Recent files shows 4, and neither is
    // written since neither was edited.
    EXPECT_TRUE(w.isChecked("Show File Preview Window"));
    EXPECT_EQ(w.text("Recent files:"), "4");
    w.type("Machine Simulation:", "/opt/machines");
    w.press("OK");
  });
  EXPECT_EQ(setting("DefaultPath", "MachSimPath"), "/opt/machines");
  // The library receives the new directory as well as the Settings file.
  EXPECT_STREQ(NcDefaultsUI_GetMachineSimPath(), "/opt/machines");
  for (const char* key : {"PltPath", "ToolPath", "MaskingTemplatesPath", "ToolLibIniPath", "HotKeysIniPath",
                          "ColorsIniPath", "PostMenuPath"})
    EXPECT_EQ(setting("DefaultPath", key), "<missing>") << key;
  EXPECT_EQ(setting(kSystem, "RecentFiles"), "<missing>");
  EXPECT_EQ(setting("DefaultPath", "FontPath"), "/opt/fonts");
}

TEST_F(SystemPages, PathsNoRestoresEveryDirectory) {
  writeSettings("[DefaultPath]\nFontPath=/a\nPltPath=/b\nToolPath=/c\nMaskingTemplatesPath=/d\nMachSimPath=/e\n"
                "HotKeysIniPath=/f\nColorsIniPath=/g\nPostMenuPath=/h\n");
  const std::string before = settingsText();
  ui.expectMessage("WARNING", kRestartQuestion, "&No");
  onPage("System/Paths", [](Window& w) {
    // Every directory and the file preview change; No on leaving puts all eight directories and
    // the preview back, and OK then leaves the file untouched.
    for (const char* label : kDirectoryLabels) w.type(label, "/changed");
    w.press("Show File Preview Window");
    w.selectTree("System/Startup");
    w.selectTree("System/Paths");
    const char* shown[] = {"/a", "/b", "/c", "/d", "/e", "/f", "/g", "/h"};
    for (size_t i = 0; i < std::size(kDirectoryLabels); ++i)
      EXPECT_EQ(w.text(kDirectoryLabels[i]), shown[i]) << kDirectoryLabels[i];
    EXPECT_TRUE(w.isChecked("Show File Preview Window"));
    w.press("OK");
  });
  EXPECT_EQ(settingsText(), before);
}

TEST_F(SystemPages, RecentFilesAreLimited) {
  // Stored values are clamped to 1 through 16 on display: 0 shows 1, 40 shows 16.
  const std::pair<const char*, const char*> cases[] = {{"0", "1"}, {"40", "16"}, {"9", "9"}};
  for (auto [stored, shown] : cases) {
    writeSettings(std::string("[DefaultSystemParameter]\nRecentFiles=") + stored + "\n");
    // The init-capture copies shown, since a lambda cannot capture a structured binding before
    // C++20.
    onPage("System/Paths", [shown = shown](Window& w) {
      EXPECT_EQ(w.text("Recent files:"), shown);
      // No restart question is queued, because Cancel with nothing changed is not expected to ask.
      w.press("Cancel");
    });
  }
}

// The tool library directory lives in ToolLib.ini, in the folder that
// "ToolLibIniPath" names.
TEST_F(SystemPages, ToolLibraryDirectoryIsKeptInToolLibIni) {
  // ToolLib.ini is made in a tools folder, and ToolLibIniPath points there; without it the Tool
  // Library field stays disabled, as the Paths test shows.
  std::filesystem::create_directories(folder_ / "tools");
  const std::string toolLib = (folder_ / "tools" / "ToolLib.ini").string();
  std::ofstream(toolLib) << "[Settings]\nToolLibDir=/lib/old\n";
  writeSettings("[DefaultPath]\nToolLibIniPath=" + (folder_ / "tools").string() + "\n");
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  onPage("System/Paths", [](Window& w) {
    EXPECT_EQ(w.text("Tool Library:"), "/lib/old");
    w.type("Tool Library:", "/lib/new");
    w.press("OK");
  });
  // The edit goes into ToolLibDir of ToolLib.ini, while the Settings file keeps the folder in
  // ToolLibIniPath.
  EXPECT_EQ(profile::readString(toolLib, "Settings", "ToolLibDir"), "/lib/new");
  EXPECT_EQ(setting("DefaultPath", "ToolLibIniPath"), (folder_ / "tools").string());
}

// Reset takes the directories of the Defaults file but keeps the file
// preview of the Settings file, and asks the question even when nothing
// differs.
TEST_F(SystemPages, PathsResetKeepsTheFilePreview) {
  // The Settings file has FilePreview 0 and the Defaults file has 1; pressing the box checks it,
  // and Reset unchecks it again by taking the Settings value, while the directories and Recent
  // files come from the Defaults file.
  writeSettings("[DefaultSystemParameter]\nFilePreview=0\n[DefaultPath]\nPltPath=/mine\n");
  writeDefaults("[DefaultSystemParameter]\nUnits=Inch\nFilePreview=1\nRecentFiles=8\n[DefaultPath]\nPltPath=/factory\n");
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  onPage("System/Paths", [](Window& w) {
    w.press("Show File Preview Window");
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("Plotter:"), "/factory");
    EXPECT_EQ(w.text("Recent files:"), "8");
    EXPECT_FALSE(w.isChecked("Show File Preview Window"));
    w.press("OK");
  });
  EXPECT_EQ(setting("DefaultPath", "PltPath"), "/factory");
  EXPECT_EQ(setting(kSystem, "RecentFiles"), "8");
  EXPECT_EQ(setting(kSystem, "FilePreview"), "0");
}

// The directories outlive the dialog: the library keeps copies of what the
// Settings file held, and of what Yes wrote.
TEST_F(SystemPages, PublishedDirectoriesOutliveTheDialog) {
  writeSettings("[DefaultPath]\nPltPath=/plotters\nColorsIniPath=/colours\n");
  // Even a dialog cancelled on Startup publishes the Settings file's directories, which can still
  // be read after it closes.
  onPage("System/Startup", [](Window& w) { w.press("Cancel"); });
  auto published = options::publishedDirectories();
  // ASSERT stops the test before a null result is dereferenced.
  ASSERT_TRUE(published);
  EXPECT_EQ(published->plotter, "/plotters");
  EXPECT_EQ(published->colors, "/colours");

  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  // After Yes, the written plotter directory replaces the published one.
  onPage("System/Paths", [](Window& w) {
    w.type("Plotter:", "/plotters2");
    w.press("OK");
  });
  published = options::publishedDirectories();
  ASSERT_TRUE(published);
  EXPECT_EQ(published->plotter, "/plotters2");
}

// Entries split as in DigitizerEntries: microscribe's fields are trimmed and its fifth field
// dropped, and faro and twin share the name FaroArm, twin with an empty third field.
constexpr const char* kDigitizers =
    "[Digitizer]\nmicroscribe= ms.exe , port1 , MicroScribe 3D , extra\nfaro=faro.exe,usb,FaroArm\n"
    "twin=twin.exe,,FaroArm\n";

// Without the device module the speeds are not the page's: hidden, and
// never written, so the user's speeds survive a change of device.
TEST_F(SystemPages, InputDeviceWithoutItsModuleKeepsTheSpeeds) {
  // The device module file must be absent beside the application, so the page runs without it.
  ASSERT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/" DEVICEKIT_MODULE_FILE));
  // XAxisSpeed is a user speed that the page must leave alone.
  writeSettings(std::string(kDigitizers) + "[SystemOptional]\nDigitizer_exe=faro\n[Device3D]\nXAxisSpeed=2.5\n");
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  onPage("System/Input Device", [](Window& w) {
    // None comes first, then one row per entry in file order, duplicate names kept.
    EXPECT_EQ(w.rows("Digitizing Device:"), (QStringList{"None", "MicroScribe 3D", "FaroArm", "FaroArm"}));
    EXPECT_EQ(w.text("Digitizing Device:"), "FaroArm");
    EXPECT_FALSE(w.isVisible("SpaceBall / SpaceMouse Device"));
    EXPECT_FALSE(w.isVisible("X Zoom/Pan Speed"));
    w.choose("Digitizing Device:", "MicroScribe 3D");
    w.press("OK");
  });
  // Choosing MicroScribe 3D writes its key; XAxisSpeed keeps 2.5, and the page's own speed key is
  // not created.
  EXPECT_EQ(setting("SystemOptional", "Digitizer_exe"), "microscribe");
  EXPECT_EQ(setting("Device3D", "XAxisSpeed"), "2.5");
  EXPECT_EQ(setting("Device3D", "XTranslationSpeed"), "<missing>");
}

// Choosing a name finds its first device: a second "FaroArm" is the same
// key, and choosing it again changes nothing.
TEST_F(SystemPages, InputDeviceNoTakesBackTheDevice) {
  writeSettings(std::string(kDigitizers) + "[SystemOptional]\nDigitizer_exe=faro\n");
  const std::string before = settingsText();
  onPage("System/Input Device", [](Window& w) {
    qobject_cast<QComboBox*>(w.find("Digitizing Device:"))->setCurrentIndex(3);  // the second "FaroArm"
    w.selectTree("System/Startup");  // no question: the device is the one it was
    w.press("Cancel");
  });
  // MicroScribe 3D changes the device; No on leaving restores FaroArm, and OK then writes nothing.
  ui.expectMessage("WARNING", kRestartQuestion, "&No");
  onPage("System/Input Device", [](Window& w) {
    w.choose("Digitizing Device:", "MicroScribe 3D");
    w.selectTree("System/Startup");
    w.selectTree("System/Input Device");
    EXPECT_EQ(w.text("Digitizing Device:"), "FaroArm");
    w.press("OK");
  });
  EXPECT_EQ(settingsText(), before);
}

// Reset selects the None row, whose key is empty, so Digitizer_exe is written as an empty value.
TEST_F(SystemPages, InputDeviceResetChoosesNone) {
  writeSettings(std::string(kDigitizers) + "[SystemOptional]\nDigitizer_exe=faro\n");
  ui.expectMessage("WARNING", kRestartQuestion, "&Yes");
  onPage("System/Input Device", [](Window& w) {
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("Digitizing Device:"), "None");
    w.press("OK");
  });
  EXPECT_EQ(setting("SystemOptional", "Digitizer_exe"), "");
}

TEST(DigitizerEntries, SplitAtCommasAndTrim) {
  // Each line splits after = at commas with spaces trimmed into key, second, third and name
  // fields; missing fields stay empty, a fifth field is dropped, and a None row with empty fields
  // comes first.
  const auto entries = options::digitizerEntries({"a= x , y , Name , rest", "b=only", "c=1,2", "d=,,Plain"});
  const std::vector<std::array<QString, 4>> expected = {
      {"", "", "", "None"}, {"a", "x", "y", "Name"}, {"b", "only", "", ""}, {"c", "1", "2", ""}, {"d", "", "", "Plain"}};
  ASSERT_EQ(entries.size(), expected.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& e = entries[i];
    EXPECT_EQ((std::array<QString, 4>{e.key, e.second, e.third, e.name}), expected[i]) << i;
  }
}

}  // namespace
}  // namespace kvaux::test
