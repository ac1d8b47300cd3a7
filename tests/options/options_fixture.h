#pragma once
// Option pages under test run on real Settings and Defaults files in a
// folder of their own; the library's paths and the options dialog's
// process-wide values start fresh for every test.
#include <gtest/gtest.h>
#include <kvaux/kvaux.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ui_driver.h"

namespace kvaux::test {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the Settings or Defaults file.
  void writeSettings(const std::string& text);
  void writeDefaults(const std::string& text);
  // Writes the NC defaults file (its path is set for every test).
  void writeNcDefaults(const std::string& text);
  std::string settingsText() const;
  // A key of the Settings file as stored, or "<missing>".
  std::string setting(const char* section, const char* key) const;
  // Sets the current units and the Defaults file's units.
  void units(int current, int defaultsFile);

  // Opens the whole tree afresh (on System > Startup), chooses `page`
  // ("Display/Toolpath"), runs `act` and presses `button`.
  void onPage(OptionsRecord& r, const char* page, const std::function<void(Window&)>& act,
              const char* button = "OK");

  // A record holding `pattern` in every byte, with the settings path set.
  std::unique_ptr<OptionsRecord> patternRecord(unsigned char pattern = 0xA5) const;

  std::filesystem::path folder_;
  std::filesystem::path settingsFile_;
  std::filesystem::path defaultsFile_;
  std::filesystem::path ncDefaultsFile_;
  UiDriver ui;
};

// `r` with Startup and Snap & Grid values their pages accept, so the
// dialog, which opens on System > Startup, can leave that page, and without
// a view list behind the work offset area.
std::unique_ptr<OptionsRecord> validRecord(std::unique_ptr<OptionsRecord> r);

// The bytes of `a` and `b` that differ, as offsets.
std::vector<size_t> differingBytes(const void* a, const void* b, size_t size);

inline const char* kRestartQuestion =
    "You have changed some setting(s) that need a restart of KELVANE.  Click \"YES\" to apply your new settings the "
    "next time you start KELVANE.  Click \"NO\" to cancel your changes. ";

}  // namespace kvaux::test
