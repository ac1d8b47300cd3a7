#pragma once
// Closes every dialog with its OK button as soon as it has been painted, so a
// benchmark measures the call from the export to the painted dialog and back.
#include <QObject>

namespace kvaux::bench {

class OkDriver : public QObject {
 public:
  using QObject::QObject;
  // Installs a driver on the application (once).
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace kvaux::bench
