// HOTKEYS.INI is edited by hand and by other programs: starts the hotkey
// store on a file of arbitrary bytes, hands the bindings over, saves the
// current scheme and reads it back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_file.h"
#include "hotkeys/hotkey_commands.h"
#include "hotkeys/hotkey_store.h"

using kvaux::fuzz::check;

namespace {

// A key text the file keeps as it is: nothing the profile functions trim or
// unquote.
bool plainText(const std::string& t) {
  return t.find_first_of("\"' \t\r\v\f") == std::string::npos;
}

std::map<uint32_t, std::vector<std::string>> byCommand(const kvaux::HotkeyTable& table) {
  std::map<uint32_t, std::vector<std::string>> out;
  for (const kvaux::HotkeyEntry& e : table) out[e.commandIndex].push_back(e.keyText);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kvaux;
  static const fuzz::FuzzFile file("HOTKEYS.INI");
  const std::string& path = file.path();
  file.write(std::string(reinterpret_cast<const char*>(data), size));

  HotkeyStore store;
  store.startUp(path);
  std::list<HotkeyBinding> bindings;
  store.fillBindings(bindings);
  check(bindings.size() == store.currentTable().size());
  bool plain = true;
  for (const HotkeyEntry& e : store.currentTable()) {
    check(e.commandIndex < kHotkeyCommandCount);
    check(e.modifierFlags <= 7 && e.keyCode <= 255);
    check(!e.keyText.empty() && e.keyText.size() <= 259);
    plain = plain && plainText(e.keyText);
  }

  const HotkeyTable before = store.currentTable();
  if (!store.saveCurrent()) return 0;  // a scheme name no section can carry
  // Saving lists each command's key texts last first.
  auto expected = byCommand(before);
  for (auto& [command, texts] : expected) std::reverse(texts.begin(), texts.end());
  if (plain) check(byCommand(store.currentTable()) == expected);
  return 0;
}
