/*
 * Forwards each display operation to an export that is looked up by name at run time in the
 * DirectX 9 or DirectX 11 module file through platform::moduleFunction. When an export is absent,
 * a shading preview call does nothing and a DirectX 11 factory yields an empty DisplayKitRef.
 * DisplayKitRef counts references to module objects through the object's own addRef and release
 * entries. The DirectX 11 interface probes its module once, in its constructor, and builds its
 * tool, renderer and device only if that probe passes.
 */
#include "simulation/display_kit.h"

#include <utility>

#include "simulation/display_module.h"

namespace kvaux::simulation {
namespace {

// Calls the preview export `name` of the DirectX 9 module when it is there.
template <typename Fn, typename... Args>
void preview(const char* name, Args... args) {
  // A null lookup result means the module or export is absent, and the call is skipped; arguments
  // are passed on by value as given.
  if (auto fn = platform::moduleFunction<Fn>(kDx9ModuleFile, name)) fn(args...);
}

// May return null, so each caller tests the result before calling it.
template <typename Fn>
Fn dx11(const char* name) {
  return platform::moduleFunction<Fn>(kDx11ModuleFile, name);
}

// Adopts the factory's pointer without calling addRef; the reference's destructor releases it, and
// a missing export gives an empty reference.
DisplayKitRef created(const char* name) {
  auto create = dx11<DisplayKitCreateFn>(name);
  return DisplayKitRef(create ? create() : nullptr);
}

// Init, ReInit and DrawScene share these names with Available, which checks for them.
constexpr const char* kInit = "DISPLAYKIT_DX9Interface_Shading_Preview_Init";
constexpr const char* kDrawScene = "DISPLAYKIT_DX9Interface_Shading_Preview_DrawScene";

}  // namespace

// ---- Shading preview -----------------------------------------------------

void CDisplayKit_Dx9ShadingPreview_Interface::Init(DisplayKitWindow window, int width, int height) {
  preview<DisplayKitPreviewInitFn>(kInit, window, width, height);
}
void CDisplayKit_Dx9ShadingPreview_Interface::SetLightVec(double x, double y, double z) {
  preview<DisplayKitPreviewSetLightVecFn>("DISPLAYKIT_DX9Interface_Shading_Preview_SetLightVec", x, y, z);
}
void CDisplayKit_Dx9ShadingPreview_Interface::ReInit(DisplayKitWindow window, int width, int height) {
  // Same export and arguments as Init, so the module is simply initialised again with the new
  // size.
  preview<DisplayKitPreviewInitFn>(kInit, window, width, height);
}
void CDisplayKit_Dx9ShadingPreview_Interface::SetTranslucency(double translucency) {
  preview<DisplayKitPreviewSetValueFn>("DISPLAYKIT_DX9Interface_Shading_Preview_SetTranslucency", translucency);
}
void CDisplayKit_Dx9ShadingPreview_Interface::DisableBlend() {
  preview<DisplayKitPreviewActionFn>("DISPLAYKIT_DX9Interface_Shading_Preview_DisableBlend");
}
void CDisplayKit_Dx9ShadingPreview_Interface::EnableBlend() {
  preview<DisplayKitPreviewActionFn>("DISPLAYKIT_DX9Interface_Shading_Preview_EnableBlend");
}
void CDisplayKit_Dx9ShadingPreview_Interface::SetMaterialRef(double reflectance) {
  preview<DisplayKitPreviewSetValueFn>("DISPLAYKIT_DX9Interface_Shading_Preview_SetMaterialRef", reflectance);
}
void CDisplayKit_Dx9ShadingPreview_Interface::SetAmbience(double ambient) {
  preview<DisplayKitPreviewSetValueFn>("DISPLAYKIT_DX9Interface_Shading_Preview_SetAmbience", ambient);
}
void CDisplayKit_Dx9ShadingPreview_Interface::DrawScene() { preview<DisplayKitPreviewActionFn>(kDrawScene); }
void CDisplayKit_Dx9ShadingPreview_Interface::OnCreate(DisplayKitWindow window) {
  preview<DisplayKitPreviewOnCreateFn>("DISPLAYKIT_DX9Interface_Shading_Preview_OnCreate", window);
}
void CDisplayKit_Dx9ShadingPreview_Interface::InitDevice(double ambient, double diffusion, double reflectance,
                                                         double translucency, double lightX, double lightY,
                                                         double lightZ) {
  preview<DisplayKitPreviewInitDeviceFn>("DISPLAYKIT_DX9Interface_Shading_Preview_InitDevice", ambient, diffusion,
                                         reflectance, translucency, lightX, lightY, lightZ);
}
// Reuses the Init signature (window, width, height) under its own export name.
void CDisplayKit_Dx9ShadingPreview_Interface::Create(DisplayKitWindow window, int width, int height) {
  preview<DisplayKitPreviewInitFn>("DISPLAYKIT_DX9Interface_Shading_Preview_Create", window, width, height);
}
bool CDisplayKit_Dx9ShadingPreview_Interface::Available() {
  // Only the Init and DrawScene exports are probed; the other preview exports may still be
  // missing, and their calls then do nothing.
  return platform::moduleSymbol(kDx9ModuleFile, kInit) && platform::moduleSymbol(kDx9ModuleFile, kDrawScene);
}

// ---- Tools and renderers ----------------------------------------------------

DisplayKitRef::DisplayKitRef(const DisplayKitRef& other) : object_(other.object_) {
  // A copy shares the object, so it takes one more reference; copying an empty reference does
  // nothing.
  if (object_) object_->addRef(object_);
}
DisplayKitRef& DisplayKitRef::operator=(DisplayKitRef other) {
  // Copy-and-swap: the by-value parameter already holds its own reference. After the swap it
  // carries the old object out and releases it in its destructor, so self-assignment is harmless.
  std::swap(object_, other.object_);
  return *this;
}
DisplayKitRef::~DisplayKitRef() {
  if (object_) object_->release(object_);
}

DisplayKitRef CDisplayKit_Tool_Dx11Interface::CreateTool() { return created("DISPLAYKIT_DX11Interface_CreateTool"); }
DisplayKitRef CDisplayKit_Tool_Dx11Interface::CreateHolder() {
  return created("DISPLAYKIT_DX11Interface_CreateHolder");
}
DisplayKitRef CDisplayKit_Dx11RendererInterface::CreateRenderer() {
  return created("DISPLAYKIT_DX11Interface_CreateRenderer");
}
bool CDisplayKit_Dx11RendererInterface::SetDrawWindow(const DisplayKitRef& renderer, DisplayKitWindow window) {
  auto set = dx11<DisplayKitSetDrawWindowFn>("DISPLAYKIT_DX11Interface_SetDrawWindow");
  // Fails without calling anything when the export is missing or the renderer is empty; otherwise
  // a nonzero module result counts as success.
  return set && renderer && set(renderer.get(), window) != 0;
}

// ---- Interfaces ------------------------------------------------------------

CDisplayKit_Dx9Interface::CDisplayKit_Dx9Interface() {
  // This interface has only a shading preview; its tool, renderer and device stay empty.
  preview_ = std::make_unique<CDisplayKit_Dx9ShadingPreview_Interface>();
}

CDisplayKit_Dx11Interface::CDisplayKit_Dx11Interface() {
  // A zero result from the module's check means DirectX 11 can run; a missing check export counts
  // as unavailable.
  auto check = dx11<DisplayKitCheckAvailableFn>("DISPLAYKITDX11_Interface_CheckDirectX11Available");
  available_ = check && check() == 0;
  // When unavailable, tool, renderer and device stay empty, so callers test IsAvailable or the
  // pointers before use.
  if (!available_) return;
  tool_ = std::make_unique<CDisplayKit_Tool_Dx11Interface>();
  renderer_ = std::make_unique<CDisplayKit_Dx11RendererInterface>();
  // The device is a renderer made at construction; it is empty if the create export is missing.
  device_ = renderer_->CreateRenderer();
}

}  // namespace kvaux::simulation
