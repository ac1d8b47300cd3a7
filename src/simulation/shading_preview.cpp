/*
 * Implements the preview widget. Each paint lazily chooses the display interface, initialises or
 * re-initialises the module's preview with the widget size, passes every value and draws, and then
 * overlays the light spot with QPainter. The mouse handlers map the cursor onto a unit sphere to
 * set the light direction while keeping the vector's length.
 */
#include "simulation/shading_preview.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/c_format.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"
#include "simulation/display_choice.h"
#include "simulation/display_kit.h"

namespace kvaux::simulation {
namespace {

// The light the module uses for a zero vector.
constexpr double kDefaultLight[3] = {1, 1, 1};

double length(const ShadingValues& v) { return std::sqrt(v.lightX * v.lightX + v.lightY * v.lightY + v.lightZ * v.lightZ); }

struct Sphere {
  QPointF centre;
  double radius;
};

Sphere sphereOf(const QWidget& w) {
  // The radius scales the smaller side by the display kit's sphere factor, so the marker and the
  // drag mapping use the same circle.
  return {QPointF(w.width() / 2.0, w.height() / 2.0), DISPLAYKIT_PREVIEW_SPHERE_RADIUS * std::min(w.width(), w.height())};
}

}  // namespace

ShadingPreview::ShadingPreview(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::CrossCursor);
}

ShadingPreview::~ShadingPreview() = default;

void ShadingPreview::setValues(const ShadingValues& values) {
  values_ = values;
  update();
}

void ShadingPreview::setAmbience(double ambient) {
  values_.ambient = ambient;
  // Before the first paint the module has nothing to update; the value still reaches it through
  // InitDevice on that paint.
  if (initialised_) preview()->SetAmbience(ambient);
  update();
}

CDisplayKit_ShadingPreview_Interface* ShadingPreview::preview() {
  // Must only be called once display_ is set: paintEvent sets it first, and setAmbience calls this
  // only after initialised_ is true. An interface without its own preview gets the DirectX 9 one,
  // created on first need and kept.
  if (CDisplayKit_ShadingPreview_Interface* own = display_->ShadingPreview()) return own;
  if (!fallback_) fallback_ = std::make_unique<CDisplayKit_Dx9ShadingPreview_Interface>();
  return fallback_.get();
}

void ShadingPreview::paintEvent(QPaintEvent*) {
  if (!display_) {
    DisplayChoice choice = chooseDisplayInterface();
    display_ = std::move(choice.display);
    // Queued, so the message box opens after this paint returns rather than from inside it.
    if (!choice.warning.isEmpty())
      QMetaObject::invokeMethod(
          this, [warning = choice.warning] { ui::messageBox(warning, ui::MB_OK | ui::MB_ICONEXCLAMATION); },
          Qt::QueuedConnection);
  }
  CDisplayKit_ShadingPreview_Interface* p = preview();
  if (!initialised_) {
    p->Init(this, width(), height());
    initialised_ = true;
  } else {
    p->ReInit(this, width(), height());
  }
  // Every paint passes all values again, so setValues only needs to store them and schedule a
  // repaint.
  p->InitDevice(values_.ambient, values_.diffusion, values_.reflectance, values_.translucency, values_.lightX,
                values_.lightY, values_.lightZ);
  p->DrawScene();
  if (CDisplayKit_Dx9ShadingPreview_Interface::Available()) drawLightMarker();
}

void ShadingPreview::drawLightMarker() {
  ShadingValues light = values_;
  double len = length(light);
  // The negated comparison also catches NaN.
  if (!(len > 0) || !std::isfinite(len)) {
    light.lightX = kDefaultLight[0];
    light.lightY = kDefaultLight[1];
    light.lightZ = kDefaultLight[2];
    len = length(light);
  }
  const Sphere s = sphereOf(*this);
  // Screen y grows downward, hence -lightY. For example, light (1,1,1) has length about 1.732, so
  // on a radius of 80 the spot sits about 46 px right of and above the centre.
  const QPointF spot = s.centre + QPointF(light.lightX / len, -light.lightY / len) * s.radius;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  // A bright spot marks a light in front (z ≥ 0) and a dim one a light behind.
  painter.setBrush(light.lightZ >= 0 ? QColor(255, 220, 60) : QColor(140, 120, 40));
  painter.drawEllipse(spot, 4.5, 4.5);
  if (!dragging_) return;
  const QString text = QString::fromStdString(
      platform::formatC("X %.3f  Y %.3f  Z %.3f", values_.lightX, values_.lightY, values_.lightZ));
  const QRect box = painter.fontMetrics().boundingRect(text).adjusted(-4, -2, 4, 2);
  // Moves the padded box to the bottom-left corner, 4 px in from the edges.
  const QRect placed = box.translated(4 - box.left(), height() - 4 - box.bottom());
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 160));
  painter.drawRect(placed);
  painter.setPen(Qt::white);
  painter.drawText(placed, Qt::AlignCenter, text);
}

void ShadingPreview::moveLight(QPointF at) {
  const Sphere s = sphereOf(*this);
  // A zero-size widget gives no circle to map onto.
  if (!(s.radius > 0)) return;
  double x = (at.x() - s.centre.x()) / s.radius;
  double y = (s.centre.y() - at.y()) / s.radius;
  double z = 0;
  const double rr = x * x + y * y;
  // Outside the circle the point is pulled onto its rim with z = 0; inside, z lifts it onto the
  // front hemisphere so that x²+y²+z² = 1. For example, x=0.6, y=0 gives z=0.8.
  if (rr > 1) {
    const double r = std::sqrt(rr);
    x /= r;
    y /= r;
  } else {
    z = std::sqrt(1 - rr);
  }
  double len = length(values_);
  // A zero or invalid length becomes √3, the length of the default (1,1,1).
  if (!(len > 0) || !std::isfinite(len)) len = std::sqrt(3.0);
  values_.lightX = x * len;
  values_.lightY = y * len;
  values_.lightZ = z * len;
  update();
  // update() only schedules a paint, so handlers of the signal see the new values before the
  // repaint.
  Q_EMIT lightMoved(values_.lightX, values_.lightY, values_.lightZ);
}

void ShadingPreview::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  dragging_ = true;
  moveLight(event->position());
}

void ShadingPreview::mouseMoveEvent(QMouseEvent* event) {
  // Moves without the left button held, or after a press that did not start a drag here, go to the
  // base class.
  if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  moveLight(event->position());
}

void ShadingPreview::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !dragging_) return QWidget::mouseReleaseEvent(event);
  // This repaint removes the vector readout, which is drawn only while dragging.
  dragging_ = false;
  update();
}

}  // namespace kvaux::simulation
