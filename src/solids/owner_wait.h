#pragma once
// A prompt that the host raises while another modal dialog runs over its
// window waits for that dialog to end first.
#include <cstdint>

namespace kvaux::solids {

// While `owner` is a disabled window of this process, runs an event loop
// until it is enabled again. Returns the window to own the prompt: `owner`,
// or 0 when the window was destroyed or the loop was ended first. A foreign
// window has no enabled state here: no wait.
uintptr_t waitUntilOwnerEnabled(uintptr_t owner);

}  // namespace kvaux::solids
