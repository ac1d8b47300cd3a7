// Loads arbitrary bytes as COLORS.INI and checks what the colour store
// promises: the five built-in schemes come first, every colour the host
// receives is a 24-bit value, and the text a save writes reads back into the
// same text.
#include "fuzz_check.h"
#include "colors/color_file.h"
#include "colors/color_store.h"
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
  const IniDocument doc = IniDocument::parse(std::string(text));

  kvaux::ColorStore store;
  SchemePalette host{};
  store.load(doc, &host);
  check(store.schemeCount() >= std::size(kvaux::kBuiltInSchemeKeys));
  check(store.scheme(0)->key == kvaux::kBuiltInSchemeKeys[0]);
  for (int i = 0; i < KVAUX_PALETTE_COLORS; ++i) check(host.colors[i] <= 0xFFFFFF);

  const std::string written = kvaux::colorFileText(kvaux::readColorFile(doc));
  check(kvaux::colorFileText(kvaux::readColorFile(IniDocument::parse(written))) == written);

  store.setFromFileScheme(true);
  store.setFromFileScheme(false);
  check(store.scheme(store.schemeCount() - 1)->key != kvaux::kFromFileSchemeKey);
  return 0;
}
