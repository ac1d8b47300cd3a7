// libdisplaykitdx9.so: the shading preview. One preview per process, as the
// host's options dialog shows one shading page at a time.
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "displaykit/displaykit.h"
#include "preview_scene.h"

namespace {

// Everything the single preview keeps between calls: the widget it paints on, the size it draws
// at, and the scene values, which start at the SceneValues defaults.
struct Preview {
  // A QPointer turns null when the widget is destroyed, and DrawScene then returns without
  // painting.
  QPointer<QWidget> window;
  int width = 0;
  int height = 0;
  displaykit::SceneValues values;
};

// A function-local static, made on first use and shared by every export below.
Preview& preview() {
  static Preview p;
  return p;
}

int attach(DisplayKitWindow window, int width, int height) {
  Preview& p = preview();
  p.window = static_cast<QWidget*>(window);
  p.width = width;
  p.height = height;
  // The size is stored either way; 1 is returned only for a non-null window.
  return p.window ? 1 : 0;
}

}  // namespace

extern "C" {

DISPLAYKIT_API int DISPLAYKIT_DX9Interface_Shading_Preview_Create(DisplayKitWindow window, int width, int height) {
  return attach(window, width, height);
}

DISPLAYKIT_API int DISPLAYKIT_DX9Interface_Shading_Preview_OnCreate(DisplayKitWindow window) {
  // Only the window changes here; the size from Create or Init stays.
  preview().window = static_cast<QWidget*>(window);
  return window ? 1 : 0;
}

// Create and Init do the same thing: both replace the window and the size.
DISPLAYKIT_API int DISPLAYKIT_DX9Interface_Shading_Preview_Init(DisplayKitWindow window, int width, int height) {
  return attach(window, width, height);
}

DISPLAYKIT_API void DISPLAYKIT_DX9Interface_Shading_Preview_SetLightVec(double x, double y, double z) {
  double* light = preview().values.light;
  light[0] = x;
  light[1] = y;
  light[2] = z;
}

DISPLAYKIT_API void DISPLAYKIT_DX9Interface_Shading_Preview_SetTranslucency(double translucency) {
  preview().values.translucency = translucency;
}

DISPLAYKIT_API void DISPLAYKIT_DX9Interface_Shading_Preview_DisableBlend(void) { preview().values.blend = false; }

DISPLAYKIT_API void DISPLAYKIT_DX9Interface_Shading_Preview_EnableBlend(void) { preview().values.blend = true; }

DISPLAYKIT_API void DISPLAYKIT_DX9Interface_Shading_Preview_SetMaterialRef(double reflectance) {
  preview().values.reflectance = reflectance;
}

DISPLAYKIT_API void DISPLAYKIT_DX9Interface_Shading_Preview_SetAmbience(double ambient) {
  preview().values.ambient = ambient;
}

DISPLAYKIT_API void DISPLAYKIT_DX9Interface_Shading_Preview_InitDevice(double ambient, double diffusion,
                                                                      double reflectance, double translucency,
                                                                      double lightX, double lightY, double lightZ) {
  displaykit::SceneValues& v = preview().values;
  v.ambient = ambient;
  v.diffusion = diffusion;
  v.reflectance = reflectance;
  v.translucency = translucency;
  // The light is stored as given. Normalising it, and the default for a zero vector, happen when
  // the scene is drawn.
  DISPLAYKIT_DX9Interface_Shading_Preview_SetLightVec(lightX, lightY, lightZ);
}

DISPLAYKIT_API void DISPLAYKIT_DX9Interface_Shading_Preview_DrawScene(void) {
  Preview& p = preview();
  if (!p.window) return;
  // Draws at the size passed to Create or Init, not at the widget's current size. A size of 0 or
  // less yields a null image, and then nothing is painted.
  const QImage frame = displaykit::drawScene(p.values, p.width, p.height);
  if (frame.isNull()) return;
  // A QPainter on a widget works only during that widget's paint event, which is why callers must
  // call this from there.
  QPainter painter(p.window);
  painter.drawImage(0, 0, frame);
}

}  // extern "C"
