// Layers: the feed, the "Layers" dialog, the drain and the invisible-layer
// warning.
#include <kvaux/kvaux.h>

#include "frame/call_frame.h"
#include "lists/host_names.h"
#include "lists/layer_dialog.h"
#include "lists/layer_items.h"
#include "lists/layer_prompts.h"

namespace lists = kvaux::lists;

namespace {

// Returns the first item whose initial number matches, erasing it from the list when remove is
// set; with no match it returns nullptr and the list is unchanged.
lists::LayerItemPtr takeFirst(std::list<lists::LayerItemPtr>& list, int32_t initialNumber, bool remove) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    if ((*it)->initialNumber != initialNumber) continue;
    lists::LayerItemPtr item = *it;
    if (remove) list.erase(it);
    return item;
  }
  return nullptr;
}

}  // namespace

extern "C" {

KVAUX_API int KVAux_nAddSELayer(const char* name, const int32_t* number, const int32_t* visible,
                                const int32_t* selectable) {
  return kvaux::exported([&] {
    // Any null pointer returns 0 and adds no layer.
    if (!name || !number || !visible || !selectable) return 0;
    // Each call appends one layer to the shared list, which the changed and deleted queries later
    // search by initial number.
    lists::layerLists().layers.push_back(std::make_shared<lists::CKVLayerSEItem>(lists::CKVLayerSEItem{
        lists::nameFromHost(name, lists::kLayerNameBytes), *number, *number, *visible, *selectable, 0}));
    return 1;
  });
}

KVAUX_API int KVAux_nGetSELayer(uint8_t restricted, int32_t* currentLayer, int32_t* target, int32_t* moveCopyCode,
                                KVAuxCurrentLayerCallback onCurrent, uint8_t* applied, uint8_t noPreview) {
  return kvaux::exportedDialog([&] {
    if (!currentLayer || !target) return 0;
    lists::LayerDialogCall call;
    call.restricted = restricted != 0;
    // Move and copy are offered only when the host gives a place for the move/copy code.
    call.moveCopyAllowed = moveCopyCode != nullptr;
    call.previewAllowed = noPreview == 0;
    call.onCurrent = onCurrent;
    call.current = *currentLayer;
    const int result = lists::runLayerDialog(call);
    // A result of 0 leaves every output untouched.
    if (result == 0) return 0;
    *currentLayer = call.current;
    // A result of 2 with a move/copy pointer writes the target and the code; any other result
    // writes only the applied flag, and only when the host asks for it.
    if (result == 2 && moveCopyCode) {
      *target = call.target;
      *moveCopyCode = call.moveCopyCode;
    } else if (applied) {
      *applied = call.applied ? 1 : 0;
    }
    return result;
  });
}

KVAUX_API int KVAux_nGetSEChangedLayer(const int32_t* initialNumber, char* name, int32_t* number, int32_t* visible,
                                       int32_t* selectable, int32_t* deleted) {
  return kvaux::exported([&] {
    if (!initialNumber || !name || !number || !visible || !selectable || !deleted) return 0;
    // The layer stays in the list, so the same initial number can be queried again; only the
    // deleted query removes it.
    const lists::LayerItemPtr item = takeFirst(lists::layerLists().layers, *initialNumber, false);
    if (!item) return 0;
    lists::nameToHost(item->name, name, KVAUX_LAYER_NAME_SIZE);
    *number = item->number;
    *visible = item->visible;
    *selectable = item->selectable;
    *deleted = item->deleted;
    return 1;
  });
}

KVAUX_API int KVAux_nGetSEDeletedLayer(const int32_t* initialNumber, int32_t* deleted) {
  return kvaux::exported([&] {
    if (!initialNumber || !deleted) return 0;
    // The layer is taken out of the list, so a second query for the same number returns 0.
    const lists::LayerItemPtr item = takeFirst(lists::layerLists().layers, *initialNumber, true);
    if (!item) return 0;
    *deleted = item->deleted;
    return 1;
  });
}

KVAUX_API int KVAux_nGetSENewLayer(int32_t* number, char* name, int32_t* visible, int32_t* selectable) {
  return kvaux::exported([&] {
    if (!number || !name || !visible || !selectable) return 0;
    auto& created = lists::layerLists().newLayers;
    // Each call pops new layers until it finds one that was not deleted afterwards; 0 means the
    // queue is empty, so the host calls until it gets 0.
    while (!created.empty()) {
      const lists::LayerItemPtr item = created.front();
      created.pop_front();
      if (item->deleted) continue;
      *number = item->number;
      lists::nameToHost(item->name, name, KVAUX_LAYER_NAME_SIZE);
      *visible = item->visible;
      *selectable = item->selectable;
      return 1;
    }
    return 0;
  });
}

KVAUX_API int KVAux_nSELayersFinal(void) {
  return kvaux::exported([] {
    // Both lists are emptied, so the next feed starts from nothing.
    lists::layerLists().layers.clear();
    lists::layerLists().newLayers.clear();
    return 0;
  });
}

KVAUX_API int KVAux_nLayerInvisible(int32_t layer, int32_t creating, int32_t* keepWarning) {
  return kvaux::exportedDialog([&] { return lists::warnLayerInvisible(layer, creating != 0, keepWarning); });
}

KVAUX_API int KVAux_nGetTurnOffInvisLayerWarning(void) {
  // The stored flag is reported as 1 or 0.
  return kvaux::exported([] { return lists::layerMemory().quietCreateOnInvisible ? 1 : 0; });
}

KVAUX_API void KVAux_SetTurnOffInvisLayerWarning(int32_t off) {
  kvaux::exportedVoid([off] { lists::layerMemory().quietCreateOnInvisible = off != 0; });
}

}  // extern "C"
