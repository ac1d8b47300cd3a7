#pragma once

#include <string>

#include "utilkit/export.h"

namespace util {

// What the host application tells its libraries about itself.
//
// The host either installs its own implementation with SetInstance or sets
// the values of the built-in one (SetSettingsFilePath). GetInstance never
// returns null.
class UTILKIT_API IAppUI {
 public:
  virtual ~IAppUI();

  // Path of the host's settings (INI) file; empty while unknown.
  virtual std::string GetSettingsFilePath() const = 0;

  static IAppUI* GetInstance();
  // The instance must outlive its use; null restores the built-in one.
  static void SetInstance(IAppUI* instance);
  // Sets the path the built-in instance reports.
  static void SetSettingsFilePath(std::string path);
};

}  // namespace util
