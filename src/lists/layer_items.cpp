/*
 * Keeps the process-wide layer lists and the layer dialogs' memory as function-local statics,
 * built on first use. The number queries scan both the fed and the new lists and skip items
 * flagged deleted.
 */
#include "lists/layer_items.h"

namespace kvaux::lists {

LayerLists& layerLists() {
  static LayerLists lists;
  return lists;
}

LayerMemory& layerMemory() {
  static LayerMemory memory;
  return memory;
}

// An item counts under both its current and its initial number, so a number a renumbered layer
// gave up stays taken.
bool layerNumberInUse(int number, const CKVLayerSEItem* except) {
  const LayerLists& l = layerLists();
  for (const auto* list : {&l.layers, &l.newLayers})
    for (const LayerItemPtr& item : *list)
      if (item.get() != except && !item->deleted && (item->number == number || item->initialNumber == number))
        return true;
  return false;
}

int proposedLayerNumber() {
  // One more slot than kLayerNumbers, so index kLayerNumbers can be marked without a bounds check.
  std::vector<bool> used(kLayerNumbers + 1, false);
  const LayerLists& l = layerLists();
  for (const auto* list : {&l.layers, &l.newLayers})
    for (const LayerItemPtr& item : *list) {
      if (item->deleted) continue;
      for (int n : {item->number, item->initialNumber})
        if (n >= 1 && n <= kLayerNumbers) used[static_cast<size_t>(n)] = true;
    }
  // Example: live items numbered 1 and 2, plus one renumbered from 3 to 5, mark 1, 2, 3 and 5, so
  // the answer is 4.
  for (int n = 1; n < kLayerNumbers; ++n)
    if (!used[static_cast<size_t>(n)]) return n;
  // Reached only when 1 to kLayerNumbers - 1 are all taken.
  return kLayerNumbers;
}

}  // namespace kvaux::lists
