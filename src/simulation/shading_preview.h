#pragma once
// The live shading preview of the options dialog's Shading page: a lit,
// shaded object drawn by the host's display module.
//
// How a page uses it:
//   auto* preview = new kvaux::simulation::ShadingPreview;  // place it
//   preview->setValues(values);    // on load, on every slider move, on reset
//   preview->setAmbience(a);       // the ambient slider also sends its own
//   QObject::connect(preview, &ShadingPreview::lightMoved, page, handler);
//                                  // the user dragged the light: store x, y, z
// The values are ambient light, diffusion, reflectance and translucency
// (0-1, as the page computes them from its sliders) and the light vector.
//
// The first paint chooses the display interface ("ActivateDirectX11" in
// "DefaultDisplayParameter" of the host's settings file) and initialises the
// module with the control's size; later paints initialise it again with the
// current size; each paint then passes the values and draws. A warning about
// the choice is shown once that first paint is done. Without a display
// module nothing is drawn and the control stays usable.
//
// A left drag moves the light to the point of the front half of the sphere
// under the cursor, keeping the vector's length, and reports it. The light's
// spot is marked on the sphere, and its vector shown while dragging. The
// control never rewrites the values it was given except through a drag, so
// a page that is opened and accepted keeps the light exactly as it was.
#include <QWidget>

#include <memory>

namespace kvaux::simulation {

class CDisplayKit_Interface;
class CDisplayKit_ShadingPreview_Interface;

struct ShadingValues {
  double ambient = 0.2;
  double diffusion = 0.5;
  double reflectance = 0.5;
  double translucency = 0;
  double lightX = 1;
  double lightY = 1;
  double lightZ = 1;
};

class ShadingPreview : public QWidget {
  Q_OBJECT
 public:
  explicit ShadingPreview(QWidget* parent = nullptr);
  ~ShadingPreview() override;

  void setValues(const ShadingValues& values);
  const ShadingValues& values() const { return values_; }
  void setAmbience(double ambient);
  QSize sizeHint() const override { return {200, 200}; }

 Q_SIGNALS:
  void lightMoved(double x, double y, double z);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CDisplayKit_ShadingPreview_Interface* preview();
  void moveLight(QPointF at);
  void drawLightMarker();

  std::unique_ptr<CDisplayKit_Interface> display_;
  // The older module's preview, for an interface that has none of its own.
  std::unique_ptr<CDisplayKit_ShadingPreview_Interface> fallback_;
  ShadingValues values_;
  bool initialised_ = false;
  bool dragging_ = false;
};

}  // namespace kvaux::simulation
