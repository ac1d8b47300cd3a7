// The stand-in host "kelvane": loads libkvaux.so from its own folder, sets
// it up as the real host does, and offers every export of the library.
//   kelvane                    a window of commands (needs a display)
//   kelvane --gallery DIR      every dialog rendered to DIR, with index.html
// Without a display it always makes the gallery (in <folder>/gallery when no
// DIR is given) and exits: 0 when every dialog made a picture.
#include <QApplication>
#include <QDir>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

#include "commands/command_table.h"
#include "gallery_mode.h"
#include "host_session.h"
#include "host_window.h"

namespace {

bool displayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* v = std::getenv(name);
    if (v && *v) return true;
  }
  return false;
}

QString optionValue(int argc, char** argv, const char* option) {
  for (int i = 1; i + 1 < argc; ++i)
    if (qstrcmp(argv[i], option) == 0) return QString::fromLocal8Bit(argv[i + 1]);
  return {};
}

bool hasOption(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (qstrcmp(argv[i], option) == 0) return true;
  return false;
}

// Only the documented options: anything else is a typing mistake that should
// not start a gallery run in the program folder.
bool argumentsValid(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (qstrcmp(argv[i], "--gallery") == 0 && i + 1 < argc)
      ++i;
    else if (qstrcmp(argv[i], "--exit-when-shown") != 0)
      return false;
  }
  return true;
}

// The offscreen platform says, for every window, that it cannot pass size
// hints on; nothing else it says is dropped.
QtMessageHandler gStandardMessages = nullptr;

void quietOffscreenPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  gStandardMessages(type, context, message);
}

int runGallery(const kvaux::host::HostSession& session, const QString& folder) {
  for (const std::string& step : session.setUpSteps()) std::printf("%s\n", step.c_str());
  const auto report = kvaux::host::writeGallery(session.library(), kvaux::host::allCommands(), folder);
  std::printf("%d dialogs rendered; index: %s\n", report.rendered,
              qPrintable(QDir(folder).absoluteFilePath(QStringLiteral("index.html"))));
  for (const QString& name : report.missing) std::printf("not in the library: %s\n", qPrintable(name));
  for (const QString& name : report.failed) std::fprintf(stderr, "no picture: %s\n", qPrintable(name));
  for (const QString& control : report.cramped) std::fprintf(stderr, "too narrow: %s\n", qPrintable(control));
  return report.failed.isEmpty() && report.cramped.isEmpty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (!argumentsValid(argc, argv)) {
    std::fprintf(stderr, "usage: kelvane [--gallery DIR] [--exit-when-shown]\n");
    return 2;
  }
  const bool gallery = hasOption(argc, argv, "--gallery") || !displayAvailable();
  if (gallery) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    gStandardMessages = qInstallMessageHandler(quietOffscreenPlatform);
  }
  QApplication app(argc, argv);
  QString galleryFolder = optionValue(argc, argv, "--gallery");
  if (gallery) {
    if (galleryFolder.isEmpty()) galleryFolder = QDir(QCoreApplication::applicationDirPath()).filePath("gallery");
    galleryFolder = QDir(galleryFolder).absolutePath();
  }
  // The program's folder is the host's: relative paths of its settings
  // (".\NCDEFAULT", the plotter folder) start there.
  const QString folder = QCoreApplication::applicationDirPath();
  QDir::setCurrent(folder);

  kvaux::host::HostSession session(folder.toStdString());
  if (!session.loaded()) {
    std::fprintf(stderr, "kelvane: cannot load the library: %s\n", session.library().error().c_str());
    return 1;
  }
  if (gallery) return runGallery(session, galleryFolder);

  kvaux::host::HostWindow window(session, kvaux::host::allCommands());
  window.show();
  kvaux::host::setHostWindowId(window.winId());
  // For timing the start-up: leave as soon as the window is up.
  if (hasOption(argc, argv, "--exit-when-shown")) QTimer::singleShot(0, &app, &QCoreApplication::quit);
  return app.exec();
}
