/*
 * Ties library windows to a host's native window. A widget of this process becomes the Qt parent.
 * A foreign id is wrapped in a QWindow that serves as transient parent. detachFromHostWindow
 * clears both links.
 */
#include "platform/ui/host_window.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <unordered_map>

namespace kvaux::ui {

void attachToHostWindow(QWidget* window, uintptr_t hostWindow) {
  if (!hostWindow) return;
  if (QWidget* own = QWidget::find(static_cast<WId>(hostWindow))) {
    window->setParent(own->window(), window->windowFlags());
    return;
  }
  // Foreign windows are wrapped once per id and kept: the host's windows
  // outlive the dialogs shown over them.
  static std::unordered_map<uintptr_t, QWindow*> foreign;
  // operator[] inserts a null entry for a new id, so a failed fromWinId is tried again on the next
  // call.
  QWindow*& wrapper = foreign[hostWindow];
  if (!wrapper) wrapper = QWindow::fromWinId(static_cast<WId>(hostWindow));
  // Forces the native window so that windowHandle() exists before the transient parent is set.
  window->winId();
  if (wrapper && window->windowHandle()) window->windowHandle()->setTransientParent(wrapper);
}

uintptr_t activeModalWindow() {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? static_cast<uintptr_t>(modal->winId()) : 0;
}

void detachFromHostWindow(QWidget* window) {
  if (window->parentWidget()) window->setParent(nullptr, window->windowFlags());
  if (QWindow* handle = window->windowHandle()) handle->setTransientParent(nullptr);
}

}  // namespace kvaux::ui
