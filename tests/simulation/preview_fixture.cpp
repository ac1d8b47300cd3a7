/*
 * Helpers shared by the preview tests. DisplaySettings writes a one-entry settings file into its
 * own temporary folder and points the host's settings path at it, clearing that path again on
 * destruction. moduleLoaded asks the dynamic loader about a file beside the library without
 * loading it. previewImage resizes, sets values and grabs.
 */
#include "preview_fixture.h"

#include <dlfcn.h>

#include <utilkit/app_ui.h>

#include <QFile>

#include "simulation/display_module.h"

namespace kvaux::test {

DisplaySettings::DisplaySettings(int activateDirectX11) {
  const QString path = folder_.filePath("KELVANE.INI");
  QFile file(path);
  if (file.open(QIODevice::WriteOnly))
    file.write(QString("[DefaultDisplayParameter]\nActivateDirectX11=%1\n").arg(activateDirectX11).toUtf8());
  util::IAppUI::SetSettingsFilePath(path.toStdString());
}

DisplaySettings::~DisplaySettings() { util::IAppUI::SetSettingsFilePath({}); }

bool moduleLoaded(const char* file) {
  const std::string path = platform::ownFolder() + "/" + file;
  // RTLD_NOLOAD returns a handle only for a module that is already loaded, and that handle holds a
  // reference, so the dlclose balances it.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

QImage previewImage(simulation::ShadingPreview& preview, const simulation::ShadingValues& values, QSize size) {
  preview.resize(size);
  preview.setValues(values);
  return preview.grab().toImage();
}

bool isBackground(QColor pixel) {
  const int grey = pixel.red();
  // A checker grey has three equal channels at 205 or 120.
  return pixel.green() == grey && pixel.blue() == grey && (grey == 205 || grey == 120);
}

}  // namespace kvaux::test
