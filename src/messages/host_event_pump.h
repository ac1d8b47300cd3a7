#pragma once

namespace kvaux::messages {

// Lets the library's pending window events run (painting, input, closing)
// for a host that runs its own event loop instead of Qt's: called from the
// host's loop, it processes what is pending and returns. It does nothing
// inside a Qt event loop, off the application's thread, or when it is
// already running.
void runPendingWindowEvents();

}  // namespace kvaux::messages
