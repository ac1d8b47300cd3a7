#pragma once
#include <cstdint>

namespace kvaux {

// What a call into the library looks things up in: its own string table and
// the help context of the moment. Every export makes the library's state
// current for the duration of the call and puts the caller's back on every
// way out, so nested calls (a host callback that calls the library again)
// see consistent state.
struct ModuleState {
  uint32_t helpContext = 0;
};

ModuleState& libraryModuleState();
// Null outside any exported call.
ModuleState* currentModuleState();

class ModuleStateScope {
 public:
  ModuleStateScope();
  ~ModuleStateScope();
  ModuleStateScope(const ModuleStateScope&) = delete;
  ModuleStateScope& operator=(const ModuleStateScope&) = delete;

 private:
  ModuleState* saved_;
};

}  // namespace kvaux
