// "Customize Keyboard" warm, on the offscreen platform: the export reads the
// 10 schemes, the dialog opens, "All" lists the 53 commands, the dialog is
// painted and closed with "&Close".
#include <kvaux/kvaux.hpp>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "hotkey_file.h"

namespace {

// Shows "All" and closes the dialog once it has been painted.
class AllThenClose : public QObject {
 public:
  AllThenClose() { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || !dialog || !dialog->windowTitle().startsWith("Customize Keyboard"))
      return false;
    QMetaObject::invokeMethod(
        this,
        [guard = QPointer<QDialog>(dialog)] {
          if (!guard) return;
          guard->findChild<QComboBox*>()->setCurrentIndex(5);
          guard->repaint();
          for (QPushButton* b : guard->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("&Close")) b->click();
        },
        Qt::QueuedConnection);
    return false;
  }
};

void CustomizeKeyboardAll(benchmark::State& state) {
  kvaux::bench::HotkeyFile file;
  const std::string folder = file.folder();
  std::list<HotkeyBinding> bindings;
  KVAux_HotkeysInitFromPath(folder.c_str(), &bindings);
  // The host's application, on the offscreen platform unless one is chosen.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "bench_hotkeys";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
  static AllThenClose driver;
  KVAux_GetOptionsHotkeys(&bindings, nullptr);  // warm-up
  for (auto _ : state) {
    if (KVAux_GetOptionsHotkeys(&bindings, nullptr) != 1) state.SkipWithError("the dialog did not close with Close");
    benchmark::DoNotOptimize(bindings.size());
  }
}
BENCHMARK(CustomizeKeyboardAll)->Unit(benchmark::kMillisecond);

}  // namespace
