#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace kvaux::test {

// Names of the global and weak symbols that a 64-bit ELF shared object
// defines in its dynamic symbol table, without the linker's own markers.
// Throws std::runtime_error when the file is not such an object.
std::set<std::string> definedDynamicSymbols(const std::filesystem::path& sharedObject);

}  // namespace kvaux::test
