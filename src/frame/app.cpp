#include "frame/app.h"

#include <ncdefaults/ncdefaults.h>

#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/ui/help_viewer.h"

namespace kvaux {

std::string helpPathForExecutable(const std::string& exePath) {
  auto slash = exePath.find_last_of('/');
  std::string name = slash == std::string::npos ? exePath : exePath.substr(slash + 1);
  std::string folder = paths::isHostExecutableName(name) && slash != std::string::npos
                           ? exePath.substr(0, slash)
                           : std::string();
  return folder + "/Help/KELVANE.chm";
}

std::string libraryProfilePath() {
  const std::string folder = paths::userConfigFolder();
  return folder.empty() ? std::string() : paths::join(folder, "KVAux.ini");
}

CKVAuxApp::CKVAuxApp() {
  helpFilePath = helpPathForExecutable(paths::executablePath());
  ui::installHelpViewer();
  InitNcDefaultsDlgsDLL();
}

CKVAuxApp::~CKVAuxApp() {
  const std::string path = libraryProfilePath();
  if (path.empty()) return;
  paths::createPrivateFolder(paths::userConfigFolder());
  profile::writeString(path, "Settings", "Decimals", std::to_string(decimals).c_str());
}

CKVAuxApp& theApp() {
  static CKVAuxApp app;
  return app;
}

namespace {
// Constructs the library object when the library is loaded, as the host
// expects, rather than on first use.
[[maybe_unused]] const CKVAuxApp& kLoaded = theApp();
}  // namespace

}  // namespace kvaux

namespace kvaux::ui {
// The dialogs' help command asks the library object for its help file.
std::string helpFilePath() { return theApp().helpFilePath; }
}  // namespace kvaux::ui
