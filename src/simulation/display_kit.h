#pragma once
// The display interfaces through which the library reaches the host's
// display modules. Every operation is forwarded to an export of a module
// loaded at run time (display_module.h); a missing module or export makes
// the operation do nothing.
#include <displaykit/displaykit.h>

#include <memory>

namespace kvaux::simulation {

// ---- Shading preview -----------------------------------------------------

// The virtual operations keep the order of the module's preview exports.
class CDisplayKit_ShadingPreview_Interface {
 public:
  virtual ~CDisplayKit_ShadingPreview_Interface() = default;
  virtual void Init(DisplayKitWindow window, int width, int height) = 0;
  virtual void SetLightVec(double x, double y, double z) = 0;
  // Init again after the window changed its size.
  virtual void ReInit(DisplayKitWindow window, int width, int height) = 0;
  virtual void SetTranslucency(double translucency) = 0;
  virtual void DisableBlend() = 0;
  virtual void EnableBlend() = 0;
  virtual void SetMaterialRef(double reflectance) = 0;
  virtual void SetAmbience(double ambient) = 0;
  virtual void DrawScene() = 0;
  virtual void OnCreate(DisplayKitWindow window) = 0;
  virtual void InitDevice(double ambient, double diffusion, double reflectance, double translucency, double lightX,
                          double lightY, double lightZ) = 0;
  virtual void Create(DisplayKitWindow window, int width, int height) = 0;
};

class CDisplayKit_DxShadingPreview_Interface : public CDisplayKit_ShadingPreview_Interface {};

class CDisplayKit_Dx9ShadingPreview_Interface final : public CDisplayKit_DxShadingPreview_Interface {
 public:
  void Init(DisplayKitWindow window, int width, int height) override;
  void SetLightVec(double x, double y, double z) override;
  void ReInit(DisplayKitWindow window, int width, int height) override;
  void SetTranslucency(double translucency) override;
  void DisableBlend() override;
  void EnableBlend() override;
  void SetMaterialRef(double reflectance) override;
  void SetAmbience(double ambient) override;
  void DrawScene() override;
  void OnCreate(DisplayKitWindow window) override;
  void InitDevice(double ambient, double diffusion, double reflectance, double translucency, double lightX,
                  double lightY, double lightZ) override;
  void Create(DisplayKitWindow window, int width, int height) override;
  // Whether the module and its drawing export are there.
  static bool Available();
};

// ---- Tools and renderers ----------------------------------------------------

// A reference to an object of a display module; the last one releases it.
class DisplayKitRef {
 public:
  explicit DisplayKitRef(DisplayKitObject* object = nullptr) : object_(object) {}
  DisplayKitRef(const DisplayKitRef& other);
  DisplayKitRef& operator=(DisplayKitRef other);
  ~DisplayKitRef();
  DisplayKitObject* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  DisplayKitObject* object_;
};

class CDisplayKit_Tool_Interface {
 public:
  virtual ~CDisplayKit_Tool_Interface() = default;
  virtual DisplayKitRef CreateTool() = 0;
  virtual DisplayKitRef CreateHolder() = 0;
};

class CDisplayKit_Tool_DxInterface : public CDisplayKit_Tool_Interface {};

class CDisplayKit_Tool_Dx11Interface final : public CDisplayKit_Tool_DxInterface {
 public:
  DisplayKitRef CreateTool() override;
  DisplayKitRef CreateHolder() override;
};

class CDisplayKit_RendererInterface {
 public:
  virtual ~CDisplayKit_RendererInterface() = default;
  virtual DisplayKitRef CreateRenderer() = 0;
  virtual bool SetDrawWindow(const DisplayKitRef& renderer, DisplayKitWindow window) = 0;
};

class CDisplayKit_DxRendererInterface : public CDisplayKit_RendererInterface {};

class CDisplayKit_Dx11RendererInterface final : public CDisplayKit_DxRendererInterface {
 public:
  DisplayKitRef CreateRenderer() override;
  bool SetDrawWindow(const DisplayKitRef& renderer, DisplayKitWindow window) override;
};

// ---- The interface as a whole ---------------------------------------------

// Owns its tool, renderer and shading preview interfaces (each may be
// absent); the device is the renderer the interface drew with last.
class CDisplayKit_Interface {
 public:
  virtual ~CDisplayKit_Interface() = default;
  CDisplayKit_Tool_Interface* Tool() const { return tool_.get(); }
  CDisplayKit_RendererInterface* Renderer() const { return renderer_.get(); }
  CDisplayKit_ShadingPreview_Interface* ShadingPreview() const { return preview_.get(); }
  const DisplayKitRef& Device() const { return device_; }

 protected:
  std::unique_ptr<CDisplayKit_Tool_Interface> tool_;
  std::unique_ptr<CDisplayKit_RendererInterface> renderer_;
  std::unique_ptr<CDisplayKit_ShadingPreview_Interface> preview_;
  DisplayKitRef device_;
};

class CDisplayKit_DxInterface : public CDisplayKit_Interface {};

// The shading preview of the older module.
class CDisplayKit_Dx9Interface final : public CDisplayKit_DxInterface {
 public:
  CDisplayKit_Dx9Interface();
};

// The newer module: a tool and a renderer interface when it can run here,
// and no shading preview.
class CDisplayKit_Dx11Interface final : public CDisplayKit_DxInterface {
 public:
  CDisplayKit_Dx11Interface();
  bool IsAvailable() const { return available_; }

 private:
  bool available_ = false;
};

}  // namespace kvaux::simulation
