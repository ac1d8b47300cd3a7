#pragma once
// The style dialogs: pick the current style, mark styles for deletion, name
// a new style, rename one. They work on the fed style list.
#include <QString>

#include <cstdint>

namespace kvaux::lists {

// "Styles": true on OK with `number` 0 or a listed style's number.
bool pickCurrentStyle(int32_t& number);
// "Delete Styles": true on OK; the items keep their delete flags.
bool askDeleteStyles();
// "Style": name and reference number.
bool askStyleNameAndNumber(QString& name, int32_t& number);
// "Change Style Name".
bool askStyleName(QString& name);

}  // namespace kvaux::lists
