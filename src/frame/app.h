#pragma once
#include <string>

namespace kvaux {

// The library object: exists from load to unload. Start-up builds the help
// file path from the host's folder and initialises the NC-defaults sibling;
// unloading writes the decimals count to the library's own profile.
class CKVAuxApp {
 public:
  CKVAuxApp();
  ~CKVAuxApp();
  CKVAuxApp(const CKVAuxApp&) = delete;
  CKVAuxApp& operator=(const CKVAuxApp&) = delete;

  int decimals = 8;
  int units = 0;  // 0 inch, 1 metric
  std::string helpFilePath;
};

CKVAuxApp& theApp();

// "<user configuration folder>/Kelvane/KVAux.ini": the library's own profile.
std::string libraryProfilePath();
// The help file path for a host whose executable is `exePath`: its folder
// followed by "/Help/KELVANE.chm"; the folder is empty when the executable is
// not the host's.
std::string helpPathForExecutable(const std::string& exePath);

}  // namespace kvaux
