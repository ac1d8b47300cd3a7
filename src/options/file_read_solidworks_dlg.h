#pragma once
// "Solidworks/Parasolid": what is taken from Solidworks and Parasolid files,
// and on which layers and in which colours it lands. The options dialog
// shows it as the page over the Solidworks read area of its record; the
// solid-model import runs it as a dialog of its own.
#include <kvaux/records.h>

#include "params/option_page_dialogs.h"

namespace kvaux::options {

// The working copy is the read-options record itself: the words at bytes 72
// and 80 belong to others and pass through untouched, and each colour slot
// keeps only the palette index in its low 16 bits.
class COptFileReadSolidworksDlg : public params::ValuesDialog<ReadOptionsRecord> {
 public:
  explicit COptFileReadSolidworksDlg(const Values& initial);
};

}  // namespace kvaux::options
