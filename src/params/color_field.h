#pragma once
// A palette colour button declared like any control of a dialog: it shows
// the colour index `get` gives whenever the controls are loaded, and hands a
// picked index to `set`.
#include <QString>

#include <functional>

#include "platform/ui/dialog.h"

namespace kvaux::params {

ui::Control& colorField(ui::Dialog& dialog, int id, const QString& label, std::function<int()> get,
                        std::function<void(int)> set);

}  // namespace kvaux::params
