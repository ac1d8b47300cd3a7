/*
 * Keeps a built-in settings holder and an optional host-installed replacement. GetInstance prefers
 * the installed one. SetSettingsFilePath always writes the built-in holder, so its path is not
 * reported while another instance is installed.
 */
#include "utilkit/app_ui.h"

#include <utility>

namespace util {
namespace {

class SettableAppUI final : public IAppUI {
 public:
  std::string GetSettingsFilePath() const override { return settingsFilePath; }
  std::string settingsFilePath;
};

// A function-local static, so it is built on first use.
SettableAppUI& builtInAppUI() {
  static SettableAppUI instance;
  return instance;
}

IAppUI* installedAppUI = nullptr;

}  // namespace

IAppUI::~IAppUI() = default;

IAppUI* IAppUI::GetInstance() { return installedAppUI ? installedAppUI : &builtInAppUI(); }

void IAppUI::SetInstance(IAppUI* instance) { installedAppUI = instance; }

void IAppUI::SetSettingsFilePath(std::string path) {
  builtInAppUI().settingsFilePath = std::move(path);
}

}  // namespace util
