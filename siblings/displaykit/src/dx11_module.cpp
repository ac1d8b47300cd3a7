// libdisplaykitdx11.so: the newer display interface. It runs where an
// OpenGL 4.1 core context can be made; its objects are reference counted.
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPointer>
#include <QWidget>

#include <atomic>

#include "displaykit/displaykit.h"

namespace {

enum class Kind { Tool, Holder, Renderer };

// An object handed to the caller: the calling convention's header first,
// so the header's address is the object's.
struct Object {
  DisplayKitObject header{&addRefOf, &releaseOf};
  std::atomic<int> refs{1};
  Kind kind;
  QPointer<QWidget> window;  // a renderer's draw window

  explicit Object(Kind k) : kind(k) {}
  static Object* of(DisplayKitObject* self) { return reinterpret_cast<Object*>(self); }
  static void addRefOf(DisplayKitObject* self) { ++of(self)->refs; }
  static void releaseOf(DisplayKitObject* self) {
    if (--of(self)->refs == 0) delete of(self);
  }
};

DisplayKitObject* created(Kind kind) { return &(new Object(kind))->header; }

}  // namespace

extern "C" {

DISPLAYKIT_API int DISPLAYKITDX11_Interface_CheckDirectX11Available(void) {
  if (!QGuiApplication::instance()) return 1;
  QSurfaceFormat format;
  format.setVersion(4, 1);
  format.setProfile(QSurfaceFormat::CoreProfile);
  QOffscreenSurface surface;
  surface.setFormat(format);
  surface.create();
  QOpenGLContext context;
  context.setFormat(format);
  if (!surface.isValid() || !context.create() || !context.makeCurrent(&surface)) return 1;
  const QSurfaceFormat made = context.format();
  context.doneCurrent();
  return made.version() >= qMakePair(4, 1) ? 0 : 1;
}

DISPLAYKIT_API DisplayKitObject* DISPLAYKIT_DX11Interface_CreateTool(void) { return created(Kind::Tool); }

DISPLAYKIT_API DisplayKitObject* DISPLAYKIT_DX11Interface_CreateHolder(void) { return created(Kind::Holder); }

DISPLAYKIT_API DisplayKitObject* DISPLAYKIT_DX11Interface_CreateRenderer(void) { return created(Kind::Renderer); }

DISPLAYKIT_API int DISPLAYKIT_DX11Interface_SetDrawWindow(DisplayKitObject* renderer, DisplayKitWindow window) {
  if (!renderer || Object::of(renderer)->kind != Kind::Renderer) return 0;
  Object::of(renderer)->window = static_cast<QWidget*>(window);
  return window ? 1 : 0;
}

}  // extern "C"
