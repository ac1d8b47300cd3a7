#include "platform/qt_application.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace kvaux::platform {
namespace {

const char* env(const char* name) {
  const char* v = std::getenv(name);
  return v && *v ? v : nullptr;
}

bool xServerReachable(const char* display) {
  xcb_connection_t* c = xcb_connect(display, nullptr);
  const bool ok = xcb_connection_has_error(c) == 0;
  xcb_disconnect(c);
  return ok;
}

bool waylandReachable(const char* display) {
  std::string path = display;
  if (path.front() != '/') {
    const char* runtime = env("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    path = std::string(runtime) + "/" + path;
  }
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

// Qt aborts the process when its platform plugin finds no server, so the
// display is tried first: a platform the host chose other than X is taken
// as it is, X and Wayland servers must answer a connection.
bool displayAvailable() {
  const char* platform = env("QT_QPA_PLATFORM");
  if (platform && std::strncmp(platform, "xcb", 3) != 0) return true;
  if (const char* x = env("DISPLAY"); x && xServerReachable(x)) return true;
  if (platform) return false;
  const char* wayland = env("WAYLAND_DISPLAY");
  return wayland && waylandReachable(wayland);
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
