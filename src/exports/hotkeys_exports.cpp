// Hotkeys: the host loads its bindings at start-up and hands the list back
// at shut-down.
#include <kvaux/kvaux.hpp>

#include "frame/call_frame.h"
#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_store.h"

namespace {

int startUp(std::string file, std::list<HotkeyBinding>* bindings) {
  kvaux::HotkeyStore& store = kvaux::hotkeyStore();
  store.startUp(std::move(file));
  if (bindings) store.fillBindings(*bindings);
  return 1;
}

}  // namespace

extern "C" {

KVAUX_API int KVAux_HotkeysInit(std::list<HotkeyBinding>* bindings) {
  return kvaux::exported([&] { return startUp(kvaux::hotkeyFileBesideExecutable(), bindings); }, 1);
}

KVAUX_API int KVAux_HotkeysInitFromPath(const char* folder, std::list<HotkeyBinding>* bindings) {
  return kvaux::exported([&] { return startUp(kvaux::hotkeyFileIn(folder ? folder : ""), bindings); }, 1);
}

KVAUX_API int KVAux_HotkeysFinal(std::list<HotkeyBinding>* bindings) {
  return kvaux::exported([&] {
    if (bindings) bindings->clear();
    return 1;
  }, 1);
}

}  // extern "C"
