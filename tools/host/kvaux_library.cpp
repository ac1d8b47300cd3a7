#include "kvaux_library.h"

#include <dlfcn.h>

namespace kvaux::host {

KvauxLibrary::KvauxLibrary(const std::string& path) {
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) error_ = dlerror();
}

// The library stays loaded to the end of the process, as in the real host:
// its windows and Qt objects may outlive any one caller.
KvauxLibrary::~KvauxLibrary() = default;

void* KvauxLibrary::symbol(const char* name) const {
  return handle_ ? dlsym(handle_, name) : nullptr;
}

}  // namespace kvaux::host
