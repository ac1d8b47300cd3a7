#pragma once
// The host's display modules, each loaded once per process by absolute path
// from the folder of this library, never through the search path. A module
// or export that is missing gives null, and its callers do nothing.
#include <string>

namespace kvaux::simulation {

inline constexpr const char* kDx9ModuleFile = "libdisplaykitdx9.so";
inline constexpr const char* kDx11ModuleFile = "libdisplaykitdx11.so";

// The folder of the object file this code was linked into.
std::string ownFolder();

// The export `name` of the module `file`, loading the module on first use.
void* displayModuleSymbol(const char* file, const char* name);

template <typename Fn>
Fn displayModuleFunction(const char* file, const char* name) {
  return reinterpret_cast<Fn>(displayModuleSymbol(file, name));
}

}  // namespace kvaux::simulation
