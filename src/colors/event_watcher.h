#pragma once
// Runs a handler for every event of one type a widget receives, and lets the
// widget handle the event as usual.
#include <QEvent>
#include <QObject>

#include <functional>

namespace kvaux {

class EventWatcher : public QObject {
 public:
  // Watches `watched` (which also owns the watcher).
  EventWatcher(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> handler)
      : QObject(watched), type_(type), handler_(std::move(handler)) {
    watched->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) handler_(event);
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
  std::function<void(QEvent*)> handler_;
};

}  // namespace kvaux
