// Switching a property sheet to a page not shown before: the page is built
// into the tab, loaded, activated and painted. Timed by hand around the
// switch, inside the sheet's modal loop; the sheet then ends with OK.
#include <kvaux/kvaux.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

// On the sheet's first paint: switch to `page`, paint it, note the time, OK.
class PageSwitcher : public QObject {
 public:
  // The filter is installed on the application, so it sees the events of the sheet that open()
  // creates later. The destructor removes it, so each switcher acts on one open only.
  explicit PageSwitcher(int page) : page_(page) { qApp->installEventFilter(this); }
  ~PageSwitcher() override { qApp->removeEventFilter(this); }
  // Written by the queued switch. It stays 0 if no top-level QDialog painted, and is then reported
  // as a zero-length iteration.
  double seconds = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* sheet = qobject_cast<QDialog*>(watched);
    // Only the first paint of a top-level QDialog starts the switch. Paints of child widgets,
    // paints of other objects and any later paints pass through untouched.
    if (event->type() != QEvent::Paint || !sheet || !sheet->isWindow() || done_) return false;
    done_ = true;
    // The switch is queued instead of run inside the paint event, so the modal loop runs it after
    // this paint. The QPointer makes it do nothing if the sheet is gone by then.
    QMetaObject::invokeMethod(
        this,
        [this, guard = QPointer<QDialog>(sheet)] {
          if (!guard) return;
          auto* tabs = guard->findChild<QTabWidget*>();
          const auto start = std::chrono::steady_clock::now();
          // The timed span is setCurrentIndex plus a synchronous repaint(), so the new page has
          // painted before the clock stops.
          tabs->setCurrentIndex(page_);
          guard->repaint();
          seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          for (QPushButton* b : guard->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("OK")) b->click();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  int page_;
  bool done_ = false;
};

CreateIsoCurveRecord curves() {
  CreateIsoCurveRecord r{};
  r.flowIncrement = 0.1;
  r.splineCount = 5;
  r.steepMaximumAngle = 45;
  r.gridTolerance = 0.01;
  r.steepSurfaceTolerance = 0.001;
  r.pencilSurfaceTolerance = 0.001;
  r.pencilCurveTolerance = 0.001;
  r.modelResolution = 0.002;
  return r;
}

// One untimed open, with its own switcher, warms the sheet. Each timed iteration then needs a
// fresh switcher, because done_ allows only one switch per switcher. A result other than 1 stops
// the benchmark with an error.
void switchToNewPage(benchmark::State& state, const std::function<int()>& open, int page) {
  {
    PageSwitcher warm(page);
    open();
  }
  for (auto _ : state) {
    PageSwitcher switcher(page);
    if (open() != 1) {
      state.SkipWithError("the sheet did not end with OK");
      return;
    }
    // Manual time: only the switch is counted, not the opening or closing of the sheet.
    state.SetIterationTime(switcher.seconds);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Overwrite 0: the offscreen platform is used only if none is set already.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const char* curvePages[] = {"Boundary", "Flow", "Rest", "SteepShallow", "Pencil"};
  // Page 0 is the tab the sheet opens on, so only pages 1 to 4 are new. Entry 0 of each name array
  // is never registered.
  for (int page = 1; page < 5; ++page)
    benchmark::RegisterBenchmark((std::string("CreateCurve/NewPage/") + curvePages[page]).c_str(),
                                 [page](benchmark::State& s) {
                                   switchToNewPage(s, [] {
                                     CreateIsoCurveRecord r = curves();
                                     return KVAux_nGetCreateIsoCurve(&r);
                                   }, page);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  const char* geometryPages[] = {"Scale", "DimensionLines", "ExtensionLines", "ArrowHeads", "CenterMark"};
  for (int page = 1; page < 5; ++page)
    benchmark::RegisterBenchmark((std::string("DimGeom/NewPage/") + geometryPages[page]).c_str(),
                                 [page](benchmark::State& s) {
                                   switchToNewPage(s, [] {
                                     DimGeomRecord r{};
                                     return KVAux_nDimGeom(&r);
                                   }, page);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
