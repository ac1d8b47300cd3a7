/*
 * Keeps one host callback table and calls its slots, skipping a null table or slot.
 */
#include "frame/callbacks.h"

namespace kvaux::callbacks {
namespace {
KVAuxHostCallback* gTable = nullptr;
}

void setTable(KVAuxHostCallback* table) { gTable = table; }

void call(int slot, int argument) {
  if (gTable && gTable[slot]) gTable[slot](argument);
}

}  // namespace kvaux::callbacks
