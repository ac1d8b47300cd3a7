#pragma once
// Closes every dialog with its OK button as soon as it has been painted, so a
// benchmark measures the call from the export to the painted dialog and back.
#include <QObject>

#include <functional>

namespace kvaux::bench {

class OkDriver : public QObject {
 public:
  using QObject::QObject;
  // Installs a driver on the application (once).
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The main() of a benchmark program whose dialogs close with OK: the
// offscreen platform unless one is chosen, the application, the OK driver,
// then `prepare` (warm-up calls, benchmarks registered at run time), then
// the benchmarks.
int runOkDrivenBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {});

}  // namespace kvaux::bench
