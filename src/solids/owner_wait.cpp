/*
 * Holds a host prompt back while its owner window is disabled, by running a nested event loop.
 * EnabledWatcher quits the loop when the window becomes enabled again, and the window's
 * destruction also quits it.
 */
#include "solids/owner_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace kvaux::solids {
namespace {

class EnabledWatcher : public QObject {
 public:
  EnabledWatcher(QWidget* window, QEventLoop& loop) : window_(window), loop_(loop) {
    window_->installEventFilter(this);
  }
  ~EnabledWatcher() override {
    if (window_) window_->removeEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // The loop quits only when the change leaves the window enabled; returning false lets the
    // event go on.
    if (event->type() == QEvent::EnabledChange && window_->isEnabled()) loop_.quit();
    return false;
  }

 private:
  QPointer<QWidget> window_;
  QEventLoop& loop_;
};

}  // namespace

uintptr_t waitUntilOwnerEnabled(uintptr_t owner) {
  QPointer<QWidget> window = owner ? QWidget::find(static_cast<WId>(owner)) : nullptr;
  if (!window || window->isEnabled()) return owner;
  QEventLoop loop;
  EnabledWatcher watcher(window, loop);
  QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec();
  // The QPointer is null here if the window was destroyed, which yields 0.
  return window && window->isEnabled() ? owner : 0;
}

}  // namespace kvaux::solids
