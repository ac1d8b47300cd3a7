/*
 * Holds the library-wide Settings and Defaults paths and unit data in one function-local State.
 * The paths are fixed by the first initializePaths call that receives a non-empty Settings path.
 * The Defaults file's Units entry is read by its first letter. Together with the current units, it
 * gives the factor that converts lengths stored in the Defaults file.
 */
#include "frame/settings.h"

#include <cctype>

#include "frame/app.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace kvaux::settings {

State& state() {
  static State s;
  return s;
}

int unitsFromText(const std::string& unitsText, int current) {
  if (unitsText.empty()) return current;
  // Only the first letter counts, in either case: "metric" and "MM" both give 1.
  switch (std::toupper(static_cast<unsigned char>(unitsText[0]))) {
    case 'I': return 0;
    case 'M': return 1;
    default: return current;
  }
}

double unitFactor(int defaultsUnits, int currentUnits) {
  // For example, Defaults in metric and current units in inch: 25.4 mm times 1/25.4 gives 1 inch.
  if (defaultsUnits == 1 && currentUnits == 0) return 1.0 / 25.4;
  if (defaultsUnits == 0 && currentUnits == 1) return 25.4;
  return 1.0;
}

void initializePaths(const std::string& settingsPathFromOptions, const std::string& executablePath) {
  State& s = state();
  // An empty path fixes nothing: a later call with the host's path still can.
  if (s.settingsFile.empty() && !settingsPathFromOptions.empty()) {
    s.settingsFile = paths::normalize(settingsPathFromOptions);
    auto slash = executablePath.find_last_of('/');
    s.hostFolder = slash == std::string::npos ? std::string() : executablePath.substr(0, slash + 1);
    s.defaultsFile = paths::resolveCase(s.hostFolder + "Def/KELVANE.INI");
    // An NC defaults path already set is kept; otherwise it is built from the Settings file's
    // folder and name entries.
    if (s.ncDefaultsFile.empty()) {
      std::string folder = paths::normalize(
          profile::readString(s.settingsFile, "DefaultPath", "NCDefaultPath", ".\\NCDEFAULT"));
      std::string name = profile::readString(s.settingsFile, "NCDefaultFile", "NCDefaultFileName", "Default.INI");
      s.ncDefaultsFile = paths::join(folder, name);
    }
    s.defaultsUnits = unitsFromText(
        profile::readString(s.defaultsFile, "DefaultSystemParameter", "Units", "Inch"), s.defaultsUnits);
  }
  // This runs on every call, so a change in theApp().units since the paths were fixed is still
  // picked up.
  s.defaultsUnitFactor = unitFactor(s.defaultsUnits, theApp().units);
}

}  // namespace kvaux::settings
