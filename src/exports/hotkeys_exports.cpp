// Hotkeys: the host loads its bindings at start-up, lets the user customise
// them and hands the list back at shut-down.
#include <kvaux/kvaux.hpp>

#include "frame/call_frame.h"
#include "hotkeys/hotkey_file.h"
#include "hotkeys/hotkey_store.h"
#include "hotkeys/hotkeys_dlg.h"

namespace {

// The host header's menu title array must have the same shape as the library's, or the pointer
// passed to customize would be read wrongly.
static_assert(KVAUX_MENU_TITLE_COUNT == kvaux::kMenuTitleCount && KVAUX_MENU_TITLE_SIZE == kvaux::kMenuTitleSize);

// Loads every binding set, makes the chosen one current and rebuilds the mnemonics from the host's
// menu titles before the dialog opens. The bindings and the chosen name are written only when the
// dialog is accepted; otherwise 0 is returned and bindings stays as it was.
int customize(std::list<HotkeyBinding>& bindings, const char (*menuTitles)[KVAUX_MENU_TITLE_SIZE]) {
  kvaux::HotkeyStore& store = kvaux::hotkeyStore();
  store.loadAll();
  store.makeCurrent(store.chosenName());
  store.menuMnemonics().rebuild(menuTitles);
  kvaux::COptionsHotkeysDlg dialog(store);
  if (!dialog.run()) return 0;
  store.fillBindings(bindings);
  store.setChosenName(store.currentName());
  return 1;
}

int startUp(std::string file, std::list<HotkeyBinding>* bindings) {
  kvaux::HotkeyStore& store = kvaux::hotkeyStore();
  store.startUp(std::move(file));
  // The store starts up even when the host passes no list to fill.
  if (bindings) store.fillBindings(*bindings);
  return 1;
}

}  // namespace

extern "C" {

KVAUX_API int KVAux_HotkeysInit(std::list<HotkeyBinding>* bindings) {
  return kvaux::exported([&] { return startUp(kvaux::hotkeyFileBesideExecutable(), bindings); }, 1);
}

KVAUX_API int KVAux_HotkeysInitFromPath(const char* folder, std::list<HotkeyBinding>* bindings) {
  // A null folder is passed on as an empty string.
  return kvaux::exported([&] { return startUp(kvaux::hotkeyFileIn(folder ? folder : ""), bindings); }, 1);
}

KVAUX_API int KVAux_HotkeysFinal(std::list<HotkeyBinding>* bindings) {
  return kvaux::exported([&] {
    // The host's list is emptied; a null pointer is accepted.
    if (bindings) bindings->clear();
    return 1;
  }, 1);
}

KVAUX_API int KVAux_GetOptionsHotkeys(std::list<HotkeyBinding>* bindings,
                                      const char (*menuTitles)[KVAUX_MENU_TITLE_SIZE]) {
  // A null list returns 0 without opening the dialog.
  return kvaux::exportedDialog([&] { return bindings ? customize(*bindings, menuTitles) : 0; });
}

}  // extern "C"
