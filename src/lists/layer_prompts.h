#pragma once
// The small dialogs around the layer list: naming a new layer, renaming,
// the delete warning and the two invisible-layer warnings.
#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

namespace kvaux::lists {

struct NewLayer {
  QString name;
  int number = 0;
  bool makeCurrent = false;
};
// "Layer": name, reference number and "Make Layer &Current"; a number in
// use is refused there and then. Opens where it was last closed; the first
// time just above `owner`.
std::optional<NewLayer> askNewLayer(QWidget* owner, const NewLayer& proposal);
// "Layer Name": the new name, or nothing on Cancel.
std::optional<QString> askLayerName(const QString& name);
// "Delete Layers": false on Cancel; on OK its check box may turn the warning off.
bool confirmDeleteLayers();
// Before the current layer becomes invisible (when that warning is on):
// false on Cancel; on OK its check box may turn the warning off.
bool confirmInvisibleCurrentLayer(int layer);
// "Layer Invisible" of the host's create and delete commands.
int warnLayerInvisible(int layer, bool creating, int32_t* keepWarning);

}  // namespace kvaux::lists
