#pragma once
// "Layers" (CLayerSEDlg): the fed layers in a list where the user picks the
// current layer, creates, renames, renumbers and deletes layers, switches
// visibility and selectability, and asks to move or copy geometry; in select
// mode ("Select Layer") it picks a set of layers for a mask.
#include <kvaux/kvaux.h>

#include <cstdint>

namespace kvaux::lists {

struct LayerDialogCall {
  bool restricted = false;       // no creating, deleting, moving or copying
  bool moveCopyAllowed = true;   // the caller can receive a move/copy code
  bool previewAllowed = true;    // callback slot 120 may be used
  KVAuxCurrentLayerCallback onCurrent = nullptr;
  int32_t current = 0;           // in and out
  int32_t target = 0;            // out: move/copy target
  int32_t moveCopyCode = 0;      // out: 1 move, 2 copy
  bool applied = false;          // out: ended with "&Apply"
};

// 1 OK or Apply, 2 move or copy, 0 Cancel.
int runLayerDialog(LayerDialogCall& call);

// "Select Layer": rows of `set` start selected; on OK the set holds the
// selected selectable rows, and the layers the dialog did not show keep
// their bits. False on Cancel (the set is unchanged). `current` is marked
// as the current layer.
bool selectLayers(LayerSet& set, int32_t current);

}  // namespace kvaux::lists
