// Parses arbitrary bytes as an INI file and checks the promises writes
// depend on: untouched text is written back byte for byte, and an edit
// reads back as written while every other section keeps its keys.
#include "fuzz_check.h"
#include "platform/ini_document.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using kvaux::fuzz::check;

using kvaux::profile::IniDocument;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  IniDocument doc = IniDocument::parse(std::string(text));
  check(doc.serialize() == text);

  auto names = doc.sectionNames();
  for (const auto& name : names) {
    for (const auto& [key, value] : doc.section(name)) check(doc.find(name, key).has_value());
  }

  IniDocument edited = doc;
  const std::string target = names.empty() ? "Fuzz" : names.front();
  edited.set(target, "FuzzKey", "fuzz value");
  IniDocument reread = IniDocument::parse(edited.serialize());
  const auto value = reread.find(target, "FuzzKey");
  check(value && *value == "fuzz value");
  for (std::size_t i = 1; i < names.size(); ++i) check(reread.section(names[i]) == doc.section(names[i]));

  if (!names.empty()) {
    IniDocument removed = doc;
    removed.removeSection(names.back());
    check(IniDocument::parse(removed.serialize()).find(names.back(), "FuzzKey") == std::nullopt);
  }
  return 0;
}
