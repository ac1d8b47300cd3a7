/*
 * Keeps two process-wide lists of dialog pointers, all open windows and the modeless subset of
 * them, changed only by windowOpened and windowClosed.
 */
#include "platform/ui/modeless.h"

#include <algorithm>

namespace kvaux::ui {
namespace {
std::vector<Dialog*>& modeless() {
  static std::vector<Dialog*> list;
  return list;
}
std::vector<Dialog*>& open() {
  static std::vector<Dialog*> list;
  return list;
}
void remove(std::vector<Dialog*>& list, Dialog* d) { list.erase(std::remove(list.begin(), list.end(), d), list.end()); }
}  // namespace

void windowOpened(Dialog* dialog, bool isModeless) {
  // Removing first means a dialog opened again is never listed twice in either list.
  windowClosed(dialog);
  open().push_back(dialog);
  if (isModeless) modeless().push_back(dialog);
}

void windowClosed(Dialog* dialog) {
  remove(open(), dialog);
  remove(modeless(), dialog);
}

const std::vector<Dialog*>& modelessWindows() { return modeless(); }
int openWindowCount() { return static_cast<int>(open().size()); }

}  // namespace kvaux::ui
