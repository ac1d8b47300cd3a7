#include "ok_driver.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

namespace kvaux::bench {
namespace {

void pressOk(QDialog* dialog) {
  for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
    if (b->text() == QLatin1String("OK")) {
      b->click();
      return;
    }
  }
  dialog->reject();
}

}  // namespace

void OkDriver::install() {
  static OkDriver* driver = nullptr;
  if (driver || !qApp) return;
  driver = new OkDriver(qApp);
  qApp->installEventFilter(driver);
}

bool OkDriver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint) return false;
  auto* dialog = qobject_cast<QDialog*>(watched);
  if (!dialog || !dialog->isWindow() || dialog->property("kvauxBenchClosing").toBool()) return false;
  dialog->setProperty("kvauxBenchClosing", true);
  QMetaObject::invokeMethod(
      this,
      [guard = QPointer<QDialog>(dialog)] {
        if (!guard) return;
        guard->setProperty("kvauxBenchClosing", false);
        pressOk(guard);
      },
      Qt::QueuedConnection);
  return false;
}

}  // namespace kvaux::bench
