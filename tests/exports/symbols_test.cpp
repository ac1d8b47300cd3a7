// The shared object's dynamic symbols must be exactly the exports that the
// public headers declare: nothing internal leaks and nothing declared is
// missing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "declared_exports.h"
#include "elf_dynamic_symbols.h"

namespace kvaux::test {
namespace {

std::string lines(const std::vector<std::string>& items) {
  std::string text;
  for (const auto& item : items) text += "  " + item + "\n";
  return text;
}

TEST(ExportedSymbols, EqualTheExportsDeclaredInThePublicHeaders) {
  const auto declared = declaredExportsIn(KVAUX_PUBLIC_HEADERS);
  ASSERT_FALSE(declared.empty()) << "no export declared in " << KVAUX_PUBLIC_HEADERS;

  std::map<std::string, std::string> exported;  // key -> readable symbol
  for (const auto& symbol : definedDynamicSymbols(KVAUX_SHARED_OBJECT))
    exported.emplace(exportKeyOfSymbol(symbol), demangled(symbol));

  std::vector<std::string> missing;
  for (const auto& key : declared)
    if (!exported.count(key)) missing.push_back(key);
  std::vector<std::string> leaked;
  for (const auto& [key, symbol] : exported)
    if (!declared.count(key)) leaked.push_back(symbol);

  EXPECT_TRUE(missing.empty()) << "declared but not exported (or exported without C linkage):\n"
                               << lines(missing);
  EXPECT_TRUE(leaked.empty()) << "exported but not declared in a public header:\n" << lines(leaked);
}

}  // namespace
}  // namespace kvaux::test
