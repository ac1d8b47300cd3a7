/*
 * Closes each top-level dialog after it is first painted. The filter watches Paint events across
 * the whole application, marks the dialog with a property, and queues the press so it runs on a
 * later pass of the event loop, after the paint. The press clicks the push button whose text is
 * exactly OK, or rejects the dialog if it has none.
 */
#include "ok_driver.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstdlib>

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
  // Marked before the press is queued, so further paints that arrive before the press do not queue
  // a second one.
  dialog->setProperty("kvauxBenchClosing", true);
  QMetaObject::invokeMethod(
      this,
      [guard = QPointer<QDialog>(dialog)] {
        if (!guard) return;
        // Cleared before pressing, so the same dialog object, if shown again, is closed again.
        guard->setProperty("kvauxBenchClosing", false);
        pressOk(guard);
      },
      Qt::QueuedConnection);
  return false;
}

int runOkDrivenBenchmarks(int argc, char** argv, const std::function<void()>& prepare) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  OkDriver::install();
  if (prepare) prepare();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kvaux::bench
