#pragma once
// The layers the host feeds in and drains out, and the layer state the
// library keeps for the life of the process.
#include <QByteArray>
#include <QRect>
#include <QString>

#include <kvaux/kvaux.h>

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "lists/list_dialog_parts.h"

namespace kvaux::lists {

inline constexpr int kLayerNumbers = KVAUX_LAYER_COUNT;  // 0 to 1039
inline constexpr int kListedLayers = 1024;               // higher numbers are kept but not listed
inline constexpr int kLayerNameBytes = KVAUX_LAYER_NAME_SIZE - 1;

struct CKVLayerSEItem {
  QString name;
  int32_t initialNumber = 0;
  int32_t number = 0;
  int32_t visible = 1;
  int32_t selectable = 1;
  int32_t deleted = 0;
};

// Rows of an open dialog share the items, so an item the host drains or
// clears while the dialog runs (from a callback) is never freed under them.
using LayerItemPtr = std::shared_ptr<CKVLayerSEItem>;

struct LayerLists {
  std::list<LayerItemPtr> layers;     // fed by the host
  std::list<LayerItemPtr> newLayers;  // made with "&New"
};
LayerLists& layerLists();

// True when an item of either list that is not deleted has `number` as its
// number or initial number (`except` itself aside).
bool layerNumberInUse(int number, const CKVLayerSEItem* except = nullptr);
// The lowest number from 1 to 1040 that no live item uses.
int proposedLayerNumber();

// What the layer dialogs remember between openings.
struct LayerMemory {
  SortOrder sort;
  bool deleteWarning = true;
  bool invisibleWarning = true;
  std::optional<QRect> windowRect;
  std::vector<int> columnWidths{40, 20, 192, 20, 20};
  QString lastNewName;
  std::optional<QPoint> layerDialogPosition;
  bool quietCreateOnInvisible = false;
  bool quietDeleteOnInvisible = false;
};
LayerMemory& layerMemory();

}  // namespace kvaux::lists
