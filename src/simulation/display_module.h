#pragma once
// The host's display modules (loaded as own_module.h says).
#include "platform/own_module.h"

namespace kvaux::simulation {

inline constexpr const char* kDx9ModuleFile = "libdisplaykitdx9.so";
inline constexpr const char* kDx11ModuleFile = "libdisplaykitdx11.so";

}  // namespace kvaux::simulation
