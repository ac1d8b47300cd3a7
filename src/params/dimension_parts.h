#pragma once
// What the dimension style dialogs share.
#include <QString>

#include <cstdint>

#include "params/param_dialog.h"

namespace kvaux::params {

// The dialogs the hub's actions open run at normal process priority, over
// the modal window that is running (the hub's, when its actions call them).
ui::Dialog::Options dimensionOptions();

// Radio buttons "I&nherit" and "C&olor" over the colour mode (0 inherit,
// 1 colour) and the colour button, enabled while the mode is 1.
void colorChoice(ParamDialog& d, int32_t& mode, int32_t& slot, Field button);

// A host's name (UTF-8, null for none) as a button's text: an '&' in it is
// shown, not taken for a mnemonic.
QString nameOnButton(const char* name);
QString nameOnButton(const QString& name);

}  // namespace kvaux::params
