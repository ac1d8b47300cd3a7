// The parameter dialogs that are option pages: Chamfer, Tolerances and the
// surface Fillet, with their keys and Reset Defaults in both unit systems.
#include "frame/app.h"
#include "options_fixture.h"

namespace kvaux::test {
namespace {

using ParamPages = OptionsTest;

std::unique_ptr<OptionsRecord> pagesRecord(std::unique_ptr<OptionsRecord> r) {
  std::memset(&r->general, 0, sizeof r->general);
  r->general.defaultView = 1;
  r->chamfer = {0.1, 0.2};
  r->tolerances = {0.001f, 0.00005, 0.1};
  r->fillet = {1, 0, 2, 1, 0.25};
  return r;
}

// A length missing from an inch Defaults file is the inch default, scaled
// to the metric units in use (not the metric default scaled again).
TEST_F(ParamPages, ResetPicksDefaultsByTheDefaultsFileUnits) {
  auto r = pagesRecord(patternRecord());
  units(1, 0);
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Create/Chamfer");
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("&First Element Picked:"), "2.5400");
    w.selectTree("Create/Surfaces/Fillet");
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("Fillet Radius:"), "12.7000");
    w.selectTree("System/Tolerances");
    w.press("&Reset Defaults");
    EXPECT_EQ(w.text("&Chaining Tolerance:"), "0.0254");
    EXPECT_EQ(w.text("&View Tolerance:"), "0.1000");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_DOUBLE_EQ(r->chamfer.first, 2.54);
  EXPECT_DOUBLE_EQ(r->fillet.radius, 12.7);
  EXPECT_EQ(setting("DefaultDisplayParameter", "Chamfer"), "2.54 2.54");
  EXPECT_EQ(setting("DefaultDisplayParameter", "Fillet"), "12.700000");
  EXPECT_EQ(setting("DefaultSystemTolerance", "ViewTol"), "0.100000");
}

TEST_F(ParamPages, EditsReachTheRecordAndTheSettingsFile) {
  auto r = pagesRecord(patternRecord());
  ui.expect("System > Startup", [](Window& w) {
    w.selectTree("Create/Chamfer");
    EXPECT_EQ(w.text("&Second Element Picked:"), "0.2000");
    w.type("&Second Element Picked:", "0.375");
    w.selectTree("Create/Surfaces/Fillet");
    EXPECT_TRUE(w.isChecked("Rolling Ball Fillet"));
    w.press("Variable Radius");
    w.selectTree("System/Tolerances");
    w.type("&System Tolerance:", "0.0001");
    w.press("OK");
  });
  KVAux_GetOptions(r.get());
  EXPECT_EQ(r->chamfer.second, 0.375);
  EXPECT_EQ(r->fillet.variableRadius, 1);
  EXPECT_EQ(r->fillet.trimSurface, 2);
  EXPECT_EQ(r->tolerances.systemTolerance, 0.0001);
  EXPECT_EQ(setting("DefaultDisplayParameter", "Chamfer"), "0.10 0.38");
  EXPECT_EQ(setting("DefaultDisplayParameter", "FilletVarRadius"), "1");
  EXPECT_EQ(setting("DefaultSystemTolerance", "Tolerance"), "0.000100");
}

}  // namespace
}  // namespace kvaux::test
