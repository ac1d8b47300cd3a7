#pragma once

namespace kvaux::platform {

// Makes sure a QApplication exists on the calling thread: the host's when it
// has one, otherwise the library's own. Returns false when no window can be
// shown (no display, no platform chosen, or the host runs a QCoreApplication
// without widgets); dialogs then fail as if they could not be created.
bool ensureApplication();

}  // namespace kvaux::platform
