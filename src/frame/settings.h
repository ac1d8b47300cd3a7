#pragma once
#include <string>

namespace kvaux::settings {

// Library-wide values behind the Settings and Defaults files. Both paths are
// set the first time the options dialog initialises and stay fixed after.
struct State {
  std::string settingsFile;
  std::string defaultsFile;
  std::string hostFolder;  // ends in '/', or empty
  std::string ncDefaultsFile;
  int defaultsUnits = 0;  // of the Defaults file: 0 inch, 1 metric
  double defaultsUnitFactor = 1.0;
};

State& state();

// Run by the options dialog each time it initialises. The first run with an
// empty Settings path and a non-empty `settingsPathFromOptions` takes it and
// `executablePath`
// to fix the paths and reads the Defaults file's units; every run computes
// the Defaults unit factor from them and the current units.
void initializePaths(const std::string& settingsPathFromOptions, const std::string& executablePath);

// Defaults-file units after reading `unitsText` ("Inch", "metric",
// "Millimeter"...): by its first letter, 'I' inch, 'M' metric; anything
// else keeps `current`.
int unitsFromText(const std::string& unitsText, int current);
// 1, 25.4 or 1/25.4: converts a length stored in the Defaults file's units
// to the current units.
double unitFactor(int defaultsUnits, int currentUnits);

}  // namespace kvaux::settings
