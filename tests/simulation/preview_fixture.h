#pragma once
// What the preview tests share: a settings file of their own that says
// whether DirectX 11 is asked for, the preview's pixels and the modules'
// presence in the process.
#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <string>

#include "simulation/shading_preview.h"

namespace kvaux::test {

// Points the host's settings file at a new file with "ActivateDirectX11".
class DisplaySettings {
 public:
  explicit DisplaySettings(int activateDirectX11);
  ~DisplaySettings();

 private:
  QTemporaryDir folder_;
};

// Whether the module file of that name, beside the code under test, is loaded.
bool moduleLoaded(const char* file);

// The preview at `size`, painted with `values`.
QImage previewImage(simulation::ShadingPreview& preview, const simulation::ShadingValues& values, QSize size);

// True when the pixel is one of the two checker greys of the background.
bool isBackground(QColor pixel);

}  // namespace kvaux::test
