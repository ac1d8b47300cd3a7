// The hotkey store: the bindings of the current keyboard scheme handed to
// the host's list, and the dialog that customises them.
#include "commands/command_table.h"

namespace kvaux::host {

std::vector<Command> hotkeyCommands() {
  using Bindings = std::list<HotkeyBinding>;
  return inSubsystem("Hotkeys", {
      call(KVAUX_HOST_EXPORT(KVAux_HotkeysInit), {"bindings", Bindings{}}),
      call(KVAUX_HOST_EXPORT(KVAux_HotkeysInitFromPath), {"folder", "."}, {"bindings", Bindings{}}),
      withInnerWindows(
          dialog(KVAUX_HOST_EXPORT(KVAux_GetOptionsHotkeys), {"bindings", Bindings{}},
                 {"menuTitles", {"&File", "&Edit", "&View", "&Create", "&Modify", "Analy&ze", "&Tools", "&Help"}}),
          {{"&Open"}, {"Sa&ve As"}, {"&Delete"}}),
      call(KVAUX_HOST_EXPORT(KVAux_HotkeysFinal), {"bindings", Bindings{{1, 79, 4}}}),
  });
}

}  // namespace kvaux::host
