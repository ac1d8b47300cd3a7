// Styles: the feed, the current-style and delete dialogs, the drain and the
// two name dialogs.
#include <kvaux/kvaux.h>

#include "frame/call_frame.h"
#include "lists/host_names.h"
#include "lists/style_dialogs.h"
#include "lists/style_items.h"

namespace lists = kvaux::lists;

extern "C" {

// The null check sits inside the exported frame, unlike the dialog exports. Each call appends an
// entry, so adding the same number twice gives two entries.
KVAUX_API int KVAux_nAddSetStyle(const char* name, const int32_t* number) {
  return kvaux::exported([&] {
    if (!name || !number) return 0;
    lists::styleList().push_back({lists::nameFromHost(name, lists::kStyleNameBytes), *number, 0});
    return 1;
  });
}

KVAUX_API int KVAux_nGetCurrentStyle(int32_t* number) {
  // A null number yields 0 without calling pickCurrentStyle.
  const int result = kvaux::exportedDialog([&] { return number && lists::pickCurrentStyle(*number) ? 1 : 0; });
  // The list is cleared afterwards whatever the result, so the next feed starts empty.
  kvaux::exportedVoid([] { lists::styleList().clear(); });
  return result;
}

KVAUX_API int KVAux_nAskDeleteStyles(void) {
  const int result = kvaux::exportedDialog([] { return lists::askDeleteStyles() ? 1 : 0; });
  // The list survives only a result of exactly 1, so KVAux_nGetDeletedStyle can then query it. Any
  // other result clears it.
  if (result != 1) kvaux::exportedVoid([] { lists::styleList().clear(); });
  return result;
}

KVAUX_API int KVAux_nGetDeletedStyle(const int32_t* number, int32_t* deleted) {
  return kvaux::exported([&] {
    if (!number || !deleted) return 0;
    auto& styles = lists::styleList();
    // Only the first entry matching the number is taken. Duplicates need one call each.
    for (auto it = styles.begin(); it != styles.end(); ++it) {
      if (it->number != *number) continue;
      *deleted = it->deleteFlag;
      // The function returns right after erase, so the invalidated iterator is never advanced.
      styles.erase(it);
      return 1;
    }
    return 0;
  });
}

// This always returns 0, including when the list was already empty.
KVAUX_API int KVAux_nSetStylesFinal(void) {
  return kvaux::exported([] {
    lists::styleList().clear();
    return 0;
  });
}

KVAUX_API int KVAux_nGetStyleNameRef(char* name, int32_t* number) {
  return kvaux::exportedDialog([&] {
    // A null number returns 0 without opening either name dialog.
    return number ? lists::editHostName(name, lists::kStyleNameBytes,
                                        [&](QString& text) { return lists::askStyleNameAndNumber(text, *number); })
                  : 0;
  });
}

KVAUX_API int KVAux_nChangeStyleName(char* name) {
  return kvaux::exportedDialog([&] { return lists::editHostName(name, lists::kStyleNameBytes, lists::askStyleName); });
}

}  // extern "C"
