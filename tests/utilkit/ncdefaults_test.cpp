/*
 * Checks the C interface of the ncdefaults library: initialisation answers 1 when called again,
 * including from a C translation unit, and the machine simulation path is stored until set to
 * null, which makes it empty again.
 */
#include "ncdefaults/ncdefaults.h"

#include <gtest/gtest.h>

// Defined in ncdefaults_from_c.c, compiled as C, so this also checks the header from plain C.
extern "C" int ncdefaults_init_from_c(void);

namespace {

TEST(NcDefaults, InitialisesRepeatedly) {
  EXPECT_EQ(InitNcDefaultsDlgsDLL(), 1);
  EXPECT_EQ(ncdefaults_init_from_c(), 1);
}

TEST(NcDefaults, KeepsTheMachineSimulationPath) {
  EXPECT_STREQ(NcDefaultsUI_GetMachineSimPath(), "");
  NcDefaultsUI_SetMachineSimPath("/opt/kelvane/MachSim");
  EXPECT_STREQ(NcDefaultsUI_GetMachineSimPath(), "/opt/kelvane/MachSim");
  NcDefaultsUI_SetMachineSimPath(nullptr);
  EXPECT_STREQ(NcDefaultsUI_GetMachineSimPath(), "");
}

}  // namespace
