#pragma once
// The host's side of the hotkey tests: a scheme file in a folder of the
// test's own loaded as the host loads it, and the host's list in a form
// tests compare.
#include <kvaux/kvaux.hpp>

#include <list>
#include <string>
#include <vector>

#include "platform/temp_folder.h"

namespace kvaux::test {

struct Binding {
  uint32_t command, code, flags;
  bool operator==(const Binding&) const = default;
};

inline std::vector<Binding> plain(const std::list<HotkeyBinding>& list) {
  std::vector<Binding> out;
  for (const HotkeyBinding& b : list) out.push_back({b.commandIndex, b.keyCode, b.modifierFlags});
  return out;
}

// Writes `dir`/HOTKEYS.INI and starts the store on it; returns the file.
inline std::string loadSchemes(const TempFolder& dir, const std::string& text) {
  const std::string file = dir.file("HOTKEYS.INI");
  writeFile(file, text);
  std::list<HotkeyBinding> bindings;
  KVAux_HotkeysInitFromPath(dir.path().c_str(), &bindings);
  return file;
}

}  // namespace kvaux::test
