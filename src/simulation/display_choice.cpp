/*
 * Picks the display interface from the host's settings file. When the flag there is nonzero, the
 * result always carries a warning string for the caller to show; otherwise it is the DirectX 9
 * interface with no warning.
 */
#include "simulation/display_choice.h"

#include <utilkit/app_ui.h>

#include "platform/profile.h"

namespace kvaux::simulation {

DisplayChoice chooseDisplayInterface() {
  const std::string settings = util::IAppUI::GetInstance()->GetSettingsFilePath();
  if (profile::readInt(settings, "DefaultDisplayParameter", "ActivateDirectX11", 0) != 0) {
    auto dx11 = std::make_unique<CDisplayKit_Dx11Interface>();
    // The constructor has already probed the module, so IsAvailable only reads the stored result.
    if (dx11->IsAvailable())
      return {std::move(dx11), QStringLiteral("DirectX 11 support not available yet. DirectX 9 will be used instead")};
    return {std::make_unique<CDisplayKit_Dx9Interface>(),
            QStringLiteral("DirectX 11 not available. DirectX 9 will be used instead")};
  }
  // The empty warning tells the caller there is nothing to show.
  return {std::make_unique<CDisplayKit_Dx9Interface>(), {}};
}

}  // namespace kvaux::simulation
