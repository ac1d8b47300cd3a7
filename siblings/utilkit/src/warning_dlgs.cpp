/*
 * Holds a process-wide flag for warning windows, which starts enabled.
 */
#include "utilkit/warning_dlgs.h"

namespace util::gui {
namespace {
bool userEnabled = true;
}

bool WarningDlgs::UserEnabled() { return userEnabled; }

void WarningDlgs::SetUserEnabled(bool enabled) { userEnabled = enabled; }

}  // namespace util::gui
