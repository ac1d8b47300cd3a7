#pragma once

#include "utilkit/export.h"

namespace util::gui {

// The user's switch for warning windows; on until the host turns it off.
class UTILKIT_API WarningDlgs {
 public:
  static bool UserEnabled();
  static void SetUserEnabled(bool enabled);
};

}  // namespace util::gui
