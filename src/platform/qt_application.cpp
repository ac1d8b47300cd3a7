#include "platform/qt_application.h"

#include <QApplication>

#include <cstdlib>

namespace kvaux::platform {
namespace {

bool displayAvailable() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

}  // namespace

bool ensureApplication() {
  if (QCoreApplication* existing = QCoreApplication::instance())
    return qobject_cast<QApplication*>(existing) != nullptr;
  if (!displayAvailable()) return false;
  static int argc = 1;
  static char name[] = "kvaux";
  static char* argv[] = {name, nullptr};
  // Owned by the library for the rest of the process, as a host's would be.
  auto* app = new QApplication(argc, argv);
  app->setQuitOnLastWindowClosed(false);
  return true;
}

}  // namespace kvaux::platform
