#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace kvaux::test {

// Exports are compared through keys that a header declaration and a dynamic
// symbol both yield:
//   "Name"                         a free function or variable (C linkage)
//   "Class::member(arity)[ const]" a member function of an exported class
//   "Class::member"                a static data member of an exported class
// A free function with C++ linkage yields a member-style key from its symbol
// and so never matches its declaration.

// Keys of what a header declares for export: free declarations marked
// KVAUX_API and the out-of-line members of classes declared
// `class KVAUX_API Name`.
std::set<std::string> declaredExports(std::string_view headerText);

// Union of declaredExports over every .h and .hpp file of a folder.
std::set<std::string> declaredExportsIn(const std::filesystem::path& folder);

// The key of a dynamic symbol, mangled or not.
std::string exportKeyOfSymbol(const std::string& symbol);

// The symbol in readable form: demangled when it is a C++ name.
std::string demangled(const std::string& symbol);

}  // namespace kvaux::test
