/*
 * Covers the settings helpers: unit words from the defaults file, the factor from defaults units
 * to current units, initializePaths, and the help path beside the host executable. The first call
 * to initializePaths fixes the settings, host, defaults and NC defaults paths. Later calls only
 * recompute the factor.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/app.h"
#include "frame/settings.h"

namespace kvaux::settings {
namespace {

TEST(Units, WordsFromTheDefaultsFile) {
  // "Inch" and "inches" give 0, "metric" and "Millimeter" give 1, and an unknown or empty word
  // gives the fallback passed in, here 7.
  const std::pair<const char*, int> cases[] = {
      {"Inch", 0}, {"metric", 1}, {"Millimeter", 1}, {"inches", 0}, {"x", 7}, {"", 7},
  };
  for (auto [text, units] : cases) EXPECT_EQ(unitsFromText(text, 7), units) << text;
}

TEST(Units, FactorConvertsDefaultsToCurrentUnits) {
  EXPECT_EQ(unitFactor(0, 0), 1.0);
  EXPECT_EQ(unitFactor(1, 1), 1.0);
  // The factor is unitFactor(defaults units, current units). From 0 to 1 it is 25.4, so 0.1 in the
  // defaults becomes 2.54.
  EXPECT_EQ(unitFactor(0, 1), 25.4);
  EXPECT_DOUBLE_EQ(unitFactor(1, 0), 0.03937007874015748);
  EXPECT_DOUBLE_EQ(0.1 * unitFactor(0, 1), 2.54);
}

TEST(Paths, FirstInitialisationFixesThemAndLaterOnesOnlyTheFactor) {
  namespace fs = std::filesystem;
  const fs::path host = fs::path(::testing::TempDir()) / "kvaux_host";
  fs::create_directories(host / "Def");
  std::ofstream(host / "Def" / "KELVANE.INI") << "[DefaultSystemParameter]\nUnits=Metric\n";
  const fs::path settingsFile = host / "settings.ini";
  std::ofstream(settingsFile) << "[DefaultPath]\nNCDefaultPath=C:\\NC\\Defaults\n";

  theApp().units = 0;
  // Clearing the state makes the next call count as the first initialisation.
  state() = State{};
  // The host folder is the executable's folder with a trailing slash, and the defaults file is
  // Def/KELVANE.INI inside it. "Units=Metric" makes the defaults units 1; with current units 0 the
  // factor is unitFactor(1, 0) = 1/25.4.
  initializePaths(settingsFile.string(), (host / "kelvane").string());
  EXPECT_EQ(state().settingsFile, settingsFile.string());
  EXPECT_EQ(state().hostFolder, host.string() + "/");
  EXPECT_EQ(state().defaultsFile, (host / "Def" / "KELVANE.INI").string());
  // Backslashes in NCDefaultPath become slashes, and "Default.INI" is appended.
  EXPECT_EQ(state().ncDefaultsFile, "C:/NC/Defaults/Default.INI");
  EXPECT_EQ(state().defaultsUnits, 1);
  EXPECT_DOUBLE_EQ(state().defaultsUnitFactor, 1 / 25.4);

  theApp().units = 1;
  // The new paths are ignored and only the factor changes: current units 1 now match the defaults'
  // 1, giving 1.0.
  initializePaths("/elsewhere.ini", "/other/kelvane");
  EXPECT_EQ(state().settingsFile, settingsFile.string());
  EXPECT_EQ(state().defaultsUnitFactor, 1.0);
  theApp().units = 0;
}

TEST(HelpPath, FromTheHostExecutable) {
  // An upper-case or lower-case host name gives Help/KELVANE.chm beside the executable.
  EXPECT_EQ(helpPathForExecutable("/opt/kelvane/KELVANE.EXE"), "/opt/kelvane/Help/KELVANE.chm");
  EXPECT_EQ(helpPathForExecutable("/opt/kelvane/kelvane"), "/opt/kelvane/Help/KELVANE.chm");
  EXPECT_EQ(helpPathForExecutable("/usr/bin/other"), "/Help/KELVANE.chm");
}

}  // namespace
}  // namespace kvaux::settings
