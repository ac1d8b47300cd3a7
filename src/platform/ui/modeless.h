#pragma once
#include <vector>

namespace kvaux::ui {

class Dialog;

// The library's windows that are open, for the host's message routing and
// for the question whether the library may be unloaded.
void windowOpened(Dialog* dialog, bool modeless);
void windowClosed(Dialog* dialog);
const std::vector<Dialog*>& modelessWindows();
int openWindowCount();

}  // namespace kvaux::ui
