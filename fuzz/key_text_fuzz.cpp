// Key texts come from HOTKEYS.INI, which people edit by hand, and menu titles
// from the host: parses arbitrary bytes as a key text and as eight
// fixed-width menu titles, and checks what the host may rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "hotkeys/key_text.h"
#include "hotkeys/menu_mnemonics.h"

using kvaux::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kvaux;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const VirtualKey key = parseKeyText(text);
  check(key.flags <= 7);
  check(key.code <= 255);
  if (text.find('+') == std::string_view::npos && size == 1) check(key.code == data[0]);

  // A key text built from what was parsed names the same key again.
  const std::string name = keyNameForVirtualKey(key.code);
  if (!name.empty()) {
    const VirtualKey again = parseKeyText(modifierPrefix(key.flags) + name);
    check(again.flags == key.flags && keyNameForVirtualKey(again.code) == name);
  }

  // Titles are copied without terminators, as a host may pass them.
  char titles[kMenuTitleCount][kMenuTitleSize];
  std::memset(titles, 'x', sizeof titles);
  std::memcpy(titles, data, std::min(size, sizeof titles));
  MenuMnemonics mnemonics;
  mnemonics.rebuild(titles);
  for (const MenuMnemonic& slot : mnemonics.entries()) {
    check(slot.menuName.size() < kMenuTitleSize);
    if (slot.character != 0) check(mnemonics.find(std::string(1, char(slot.character))) != nullptr);
  }
  return 0;
}
