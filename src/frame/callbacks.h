#pragma once
#include <kvaux/kvaux.h>

namespace kvaux::callbacks {

// Keeps the host's table pointer (not a copy); the host owns the table.
void setTable(KVAuxHostCallback* table);
// Calls slot `slot` with `argument` when a table and the slot are set.
void call(int slot, int argument);

}  // namespace kvaux::callbacks
