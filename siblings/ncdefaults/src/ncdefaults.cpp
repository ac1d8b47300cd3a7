#include "ncdefaults/ncdefaults.h"

#include <string>

namespace {

std::string& machineSimPath() {
  static std::string path;
  return path;
}

}  // namespace

// The option pages keep no state that needs preparing, so start-up has
// nothing to do; the call stays for the host's start-up sequence.
int InitNcDefaultsDlgsDLL(void) { return 1; }

void NcDefaultsUI_SetMachineSimPath(const char* path) { machineSimPath() = path ? path : ""; }

const char* NcDefaultsUI_GetMachineSimPath(void) { return machineSimPath().c_str(); }
