/*
 * Drains Qt's pending events once for a host loop. A static flag blocks re-entry, and the call
 * returns at once off the application thread or inside a running Qt loop.
 */
#include "messages/host_event_pump.h"

#include <QCoreApplication>
#include <QThread>

namespace kvaux::messages {

void runPendingWindowEvents() {
  static bool running = false;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || running) return;
  QThread* thread = QThread::currentThread();
  if (thread != app->thread() || thread->loopLevel() > 0) return;
  running = true;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  running = false;
}

}  // namespace kvaux::messages
