#pragma once
// Modules of the host that the library loads at run time, each once per
// process and only by absolute path from the folder of this library, never
// through the search path or the working folder. A module or export that is
// missing gives null, and its callers do without.
#include <string>

namespace kvaux::platform {

// The folder of the object file this code was linked into.
std::string ownFolder();

// The export `name` of the module `file`, loading the module on first use.
void* moduleSymbol(const char* file, const char* name);

template <typename Fn>
Fn moduleFunction(const char* file, const char* name) {
  return reinterpret_cast<Fn>(moduleSymbol(file, name));
}

}  // namespace kvaux::platform
