#ifndef DISPLAYKIT_DISPLAYKIT_H
#define DISPLAYKIT_DISPLAYKIT_H
/* The host's display modules, loaded at run time by absolute path:
 * libdisplaykitdx9.so (the shading preview) and libdisplaykitdx11.so (the
 * newer display interface). The names of the exports are the ones the
 * callers look up; these types are their signatures.
 *
 * A window is the Linux form of the window the preview draws on: the
 * address of a QWidget of the calling process (the modules share its Qt).
 * DrawScene paints on that widget and so must be called from the widget's
 * paint event; it never asks for another paint.
 *
 * The preview draws a lit sphere over a checker background: ambient light,
 * Lambert diffusion, a specular highlight scaled by the reflectance, and,
 * while blending is on, the background seen through it by the translucency
 * (all values 0-1). A zero light vector means the default, (1, 1, 1); x runs
 * right, y up and z towards the viewer. A size of 0 or less draws nothing. */
#include <stdint.h>

#define DISPLAYKIT_API __attribute__((visibility("default")))

/* The preview's sphere is centred in the window; its radius is this part of
 * the window's smaller side. */
#define DISPLAYKIT_PREVIEW_SPHERE_RADIUS 0.42

#ifdef __cplusplus
extern "C" {
#endif

typedef void* DisplayKitWindow;

/* ---- libdisplaykitdx9.so: the shading preview (one per process) ---------- */
typedef int (*DisplayKitPreviewInitFn)(DisplayKitWindow window, int width, int height);
typedef int (*DisplayKitPreviewOnCreateFn)(DisplayKitWindow window);
typedef void (*DisplayKitPreviewSetLightVecFn)(double x, double y, double z);
typedef void (*DisplayKitPreviewSetValueFn)(double value);
typedef void (*DisplayKitPreviewActionFn)(void);
/* ambient, diffusion, reflectance, translucency, light x, y, z */
typedef void (*DisplayKitPreviewInitDeviceFn)(double, double, double, double, double, double, double);

/* ---- libdisplaykitdx11.so ----------------------------------------------- */
/* Objects of the module are reference counted: each starts with one
 * reference; the last release frees it. */
typedef struct DisplayKitObject DisplayKitObject;
struct DisplayKitObject {
  void (*addRef)(DisplayKitObject* self);
  void (*release)(DisplayKitObject* self);
};
/* 0 when the interface can run here (an OpenGL 4.1 core context can be made
 * on an offscreen surface); non-zero otherwise. */
typedef int (*DisplayKitCheckAvailableFn)(void);
typedef DisplayKitObject* (*DisplayKitCreateFn)(void);
typedef int (*DisplayKitSetDrawWindowFn)(DisplayKitObject* renderer, DisplayKitWindow window);

#ifdef __cplusplus
}
#endif

#endif
