#pragma once
#include <cstdint>

class QWidget;

namespace kvaux::ui {

// Makes `window` a transient of the host's native window `hostWindow` (0:
// no owner). A window of the same process is used as the Qt parent.
void attachToHostWindow(QWidget* window, uintptr_t hostWindow);
// The native id of the modal window running now (0 when none): the owner of
// a dialog that a host callback opens from inside one of the library's.
uintptr_t activeModalWindow();
// Undoes it: `window` belongs to no window, and dies with none.
void detachFromHostWindow(QWidget* window);

}  // namespace kvaux::ui
