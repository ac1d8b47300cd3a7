#pragma once
// The options record the options benchmarks open the dialog with: zeroed,
// then the values the Startup and Snap & Grid pages need to be left, and
// the Settings file to read and write.
#include <kvaux/records.h>

#include <cstring>
#include <string>

namespace kvaux::bench {

inline void fillSampleOptionsRecord(OptionsRecord& r, const std::string& settingsFile) {
  std::memset(&r, 0, sizeof r);
  r.general.autosaveMinutes = 10;
  r.general.defaultView = 1;
  r.general.defaultLayer = 1;
  r.snapGrid = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.5, 0.5, 2, 2, 1, 0, 1};
  std::strncpy(r.settingsPath, settingsFile.c_str(), sizeof r.settingsPath - 1);
}

}  // namespace kvaux::bench
