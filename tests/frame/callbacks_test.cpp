/*
 * KVAux_SetCallbacks registers the host's table of slots, and callbacks::call runs the slot at an
 * index with its argument. The test checks that calls before registration and calls to empty slots
 * do nothing, and that later changes to the table are seen.
 */
#include <gtest/gtest.h>

#include <kvaux/kvaux.h>

#include <vector>

#include "frame/callbacks.h"

namespace {

// Each slot records its number and argument in call order, so the final check also fixes which
// calls ran.
std::vector<std::pair<int, int>> gCalls;

int slot117(int argument) {
  gCalls.emplace_back(117, argument);
  return 0;
}
int slot120(int argument) {
  gCalls.emplace_back(120, argument);
  return 0;
}

TEST(HostCallbacks, SlotsOfTheRegisteredTableAreCalledWithTheirArgument) {
  kvaux::callbacks::call(KVAUX_CALLBACK_LAYER_PREVIEW, 1);  // nothing registered yet
  KVAuxHostCallback table[128] = {};
  table[KVAUX_CALLBACK_LAYER_PREVIEW] = slot117;
  KVAux_SetCallbacks(table);
  kvaux::callbacks::call(KVAUX_CALLBACK_LAYER_PREVIEW, 12);
  kvaux::callbacks::call(KVAUX_CALLBACK_DISPLAY_MODE, 4);  // empty slot
  // The library keeps the host's table, not a copy.
  table[KVAUX_CALLBACK_DISPLAY_MODE] = slot120;
  kvaux::callbacks::call(KVAUX_CALLBACK_DISPLAY_MODE, 3);
  kvaux::callbacks::call(KVAUX_CALLBACK_LAYER_PREVIEW, -1);
  // The table is a local array that the library keeps, so it is unregistered before the test
  // returns.
  KVAux_SetCallbacks(nullptr);
  EXPECT_EQ(gCalls, (std::vector<std::pair<int, int>>{{117, 12}, {120, 3}, {117, -1}}));
}

}  // namespace
