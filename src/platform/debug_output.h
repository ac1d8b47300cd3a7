#pragma once
#include <string_view>

namespace kvaux::platform {

// The platform's debug output: standard error, each text prefixed "kvaux: ".
// Texts are written as given (callers end them with '\n').
void debugOutput(std::string_view text);

}  // namespace kvaux::platform
