// "Translucency": the slider shown beside the slice preview. The percentage
// is the host's whichever way the window ends, so it is read back from the
// field when the field or the window loses the focus and once more at the end.
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>

#include <algorithm>
#include <optional>

#include "params/param_dialog.h"
#include "simulation/simulation.h"

namespace kvaux::simulation {
namespace {

// "40", "40%", blanks around: the whole number, or nothing.
std::optional<int> parsePercent(QString text) {
  text = text.trimmed();
  if (text.endsWith(QLatin1Char('%'))) text.chop(1);
  bool ok = false;
  const int value = text.trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

// Runs `shown` when the window it watches has been shown (its frame is
// known then) and `deactivated` whenever it is deactivated.
class WindowWatcher : public QObject {
 public:
  WindowWatcher(std::function<void()> shown, std::function<void()> deactivated)
      : shown_(std::move(shown)), deactivated_(std::move(deactivated)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) shown_();
    if (event->type() == QEvent::WindowDeactivate) deactivated_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> shown_;
  std::function<void()> deactivated_;
};

// The window's top-left corner at `corner`, moved back as far as needed to
// lie wholly on the screen there.
void placeOnScreen(QWidget* window, QPoint corner) {
  QScreen* screen = QGuiApplication::screenAt(corner);
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    corner.setX(std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
    corner.setY(std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
  }
  window->move(corner);
}

}  // namespace

int slicePreview(int32_t screenX, int32_t screenY, SlicePreviewInfo& info) {
  params::ParamDialog d(QStringLiteral("Translucency"), "translucency");
  int value = std::clamp(info.translucency, 0, 100);
  auto* field = new QLineEdit;
  field->setMaxLength(8);
  const auto show = [field, &value] { field->setText(QString::number(value) + QLatin1Char('%')); };

  d.beginRow();
  d.text(QStringLiteral("0%"));
  // The slider's percentage is the dialog's own "Translucency:" field.
  const ui::Control& sliderControl = d.slider({"", "translucency_slider"}, value, {0, 100}, 10, false);
  auto* slider = static_cast<QSlider*>(sliderControl.widget());
  d.text(QStringLiteral("100%"));
  d.end();
  const int fieldId = d.custom({"&Translucency:", "translucency_value"}, field).id();

  const auto readBack = [&] {
    if (const auto typed = parsePercent(field->text())) value = std::clamp(*typed, 0, 100);
    slider->setValue(value);
    show();
  };
  d.onFocusLeave(fieldId, readBack);
  WindowWatcher watcher([&] { placeOnScreen(d.window(), {screenX, screenY}); }, readBack);
  d.onSelectionChange(sliderControl.id(), show);
  d.onInit([&] {
    show();
    d.window()->installEventFilter(&watcher);
    d.window()->move(screenX, screenY);
  });
  d.run();
  readBack();
  info.translucency = value;
  return 1;
}

}  // namespace kvaux::simulation
