/*
 * Gives each test a folder of real files under the gtest temp directory and points the library's
 * Settings, Defaults, host and NC defaults paths there. The settings and options process-wide
 * state is reset in SetUp, and the settings state again in TearDown. Tests write the files, run a
 * page through onPage, which scripts the UI and then calls KVAux_GetOptions, and read keys back
 * with setting. patternRecord fills a record with one byte so that differingBytes can show which
 * bytes a page wrote, and validRecord then makes Startup and Snap & Grid acceptable.
 */
#include "options_fixture.h"

#include <fstream>
#include <sstream>

#include "frame/app.h"
#include "frame/settings.h"
#include "options/options_state.h"
#include "platform/profile.h"

namespace kvaux::test {

void OptionsTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  folder_ = std::filesystem::path(::testing::TempDir()) / "kvaux_options" / info->test_suite_name() / info->name();
  // Removing the folder first keeps files left by an earlier run of the same test from being read;
  // create_directories then makes the folder and its Def subfolder.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_ / "Def");
  settingsFile_ = folder_ / "KELVANE.INI";
  defaultsFile_ = folder_ / "Def" / "KELVANE.INI";
  ncDefaultsFile_ = folder_ / "NCDEFAULT.INI";
  writeSettings("");
  // The Defaults file starts out declaring inch units, so tests that need metric defaults must
  // rewrite it.
  writeDefaults("[DefaultSystemParameter]\nUnits=Inch\n");
  settings::state() = settings::State{};
  settings::state().settingsFile = settingsFile_.string();
  settings::state().defaultsFile = defaultsFile_.string();
  settings::state().hostFolder = folder_.string() + "/";
  settings::state().ncDefaultsFile = ncDefaultsFile_.string();
  options::state() = options::State{};
  theApp().units = 0;
  theApp().decimals = 4;
}

void OptionsTest::TearDown() {
  settings::state() = settings::State{};
  theApp().units = 0;
}

void OptionsTest::writeSettings(const std::string& text) { std::ofstream(settingsFile_) << text; }
void OptionsTest::writeDefaults(const std::string& text) { std::ofstream(defaultsFile_) << text; }
void OptionsTest::writeNcDefaults(const std::string& text) { std::ofstream(ncDefaultsFile_) << text; }

std::string OptionsTest::settingsText() const {
  std::ifstream in(settingsFile_);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string OptionsTest::setting(const char* section, const char* key) const {
  return profile::readString(settingsFile_.string(), section, key, "<missing>");
}

void OptionsTest::units(int current, int defaultsFile) {
  theApp().units = current;
  settings::state().defaultsUnits = defaultsFile;
}

void OptionsTest::onPage(OptionsRecord& r, const char* page, const std::function<void(Window&)>& act,
                         const char* button) {
  // A fresh options state remembers no page, so the dialog opens on System > Startup, the caption
  // the expectation below waits for.
  options::state() = options::State{};
  // The script is registered before KVAux_GetOptions opens the dialog, which runs it once the
  // caption matches.
  ui.expect("System > Startup", [&](Window& w) {
    w.selectTree(page);
    act(w);
    w.press(button);
  });
  KVAux_GetOptions(&r);
}

std::unique_ptr<OptionsRecord> OptionsTest::patternRecord(unsigned char pattern) const {
  auto r = std::make_unique<OptionsRecord>();
  std::memset(r.get(), pattern, sizeof *r);
  std::memset(r->settingsPath, 0, sizeof r->settingsPath);
  // The path field was zeroed and at most its size minus one bytes are copied, so the string stays
  // terminated; a longer path is cut short.
  std::strncpy(r->settingsPath, settingsFile_.c_str(), sizeof r->settingsPath - 1);
  return r;
}

std::unique_ptr<OptionsRecord> validRecord(std::unique_ptr<OptionsRecord> r) {
  OptionsGeneral& g = r->general;
  g.autosaveMinutes = 10;
  g.defaultView = 1;
  g.defaultCView = 0;
  g.defaultLayer = 1;
  std::memset(g.defaultLayerName, 0, sizeof g.defaultLayerName);
  g.analyzeAdvanced = 0;
  g.defaultMachineDatum = 0;
  std::memset(g.startupDirectory, 0, sizeof g.startupDirectory);
  g.showAdvancedMasking = 0;
  g.originLocation = 0;
  g.lineFont = 0;
  g.openFileAsSaved = 0;
  g.saveWithoutPrompt = 0;
  r->snapGrid = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.5, 0.5, 2, 2, 1, 0, 1};
  r->workOffset = {0, nullptr, 0};  // the host's view list is a real pointer
  return r;
}

// Offsets come back in ascending order; equal blocks give an empty vector.
std::vector<size_t> differingBytes(const void* a, const void* b, size_t size) {
  std::vector<size_t> at;
  auto* x = static_cast<const unsigned char*>(a);
  auto* y = static_cast<const unsigned char*>(b);
  for (size_t i = 0; i < size; ++i)
    if (x[i] != y[i]) at.push_back(i);
  return at;
}

}  // namespace kvaux::test
