/*
 * Checks process-wide state of the utilkit application layer: the settings path reported by the
 * IAppUI singleton, the user switch for warning dialogs and the global value bounds. The tests
 * share these globals, so the warning switch is set back to on at the end.
 */
#include "utilkit/app_ui.h"
#include "utilkit/common_value_validation.h"
#include "utilkit/warning_dlgs.h"

#include <gtest/gtest.h>

namespace {

class HostAppUI : public util::IAppUI {
 public:
  std::string GetSettingsFilePath() const override { return "/host/KELVANE.INI"; }
};

TEST(AppUI, ReportsTheHostsSettingsFile) {
  // The default instance reports an empty path until SetSettingsFilePath is called; SetInstance
  // swaps in the host, and nullptr returns to the default, which still holds the path set earlier.
  EXPECT_EQ(util::IAppUI::GetInstance()->GetSettingsFilePath(), "");
  util::IAppUI::SetSettingsFilePath("/opt/kelvane/settings.ini");
  EXPECT_EQ(util::IAppUI::GetInstance()->GetSettingsFilePath(), "/opt/kelvane/settings.ini");

  HostAppUI host;
  util::IAppUI::SetInstance(&host);
  EXPECT_EQ(util::IAppUI::GetInstance(), &host);
  util::IAppUI::SetInstance(nullptr);
  EXPECT_EQ(util::IAppUI::GetInstance()->GetSettingsFilePath(), "/opt/kelvane/settings.ini");
}

TEST(AppUI, WarningsAreOnUntilTurnedOff) {
  EXPECT_TRUE(util::gui::WarningDlgs::UserEnabled());
  util::gui::WarningDlgs::SetUserEnabled(false);
  EXPECT_FALSE(util::gui::WarningDlgs::UserEnabled());
  // Restoring the switch keeps later tests on the default of on.
  util::gui::WarningDlgs::SetUserEnabled(true);
}

TEST(AppUI, ValueBoundsAreEnforcedAsGiven) {
  EXPECT_EQ(_gCommonValueValidation.GetMinValue(-1e-8), -1e-8);
  EXPECT_EQ(_gCommonValueValidation.GetMaxValue(1e8), 1e8);
}

}  // namespace
