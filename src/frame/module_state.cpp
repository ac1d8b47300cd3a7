/*
 * Keeps a per-thread pointer to the current module state; each scope installs the library's one
 * state and puts the saved pointer back when it ends.
 */
#include "frame/module_state.h"

namespace kvaux {
namespace {
thread_local ModuleState* tCurrent = nullptr;
}

ModuleState& libraryModuleState() {
  static ModuleState state;
  return state;
}

ModuleState* currentModuleState() { return tCurrent; }

ModuleStateScope::ModuleStateScope() : saved_(tCurrent) { tCurrent = &libraryModuleState(); }

ModuleStateScope::~ModuleStateScope() { tCurrent = saved_; }

}  // namespace kvaux
