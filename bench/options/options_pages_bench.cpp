// The first show of an option page: the options dialog opens, the page is
// chosen in its tree, and the time from the choice to the dialog painted
// with the page (created, started, loaded, shown) is measured; the dialog
// then closes with Cancel. Work Offset also over 1,000 views; Shading with
// its preview.
#include <kvaux/kvaux.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gallery/render.h"
#include "options_record.h"

namespace {

// Chooses `page` ("Verification/Tool Display") in the next options dialog
// once it is painted, times the choice, then cancels the dialog.
class PageChooser : public QObject {
 public:
  QString page;
  double seconds = 0;
  QString caption;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow() || dialog->property("kvauxBenchDone").toBool()) return false;
    dialog->setProperty("kvauxBenchDone", true);
    QMetaObject::invokeMethod(
        this, [this, guard = QPointer<QDialog>(dialog)] { if (guard) choose(guard); }, Qt::QueuedConnection);
    return false;
  }

 private:
  void choose(QDialog* dialog) {
    auto* tree = dialog->findChild<QTreeWidget*>();
    QTreeWidgetItem* item = tree ? kvaux::gallery::treeItem(tree, page) : nullptr;
    if (item) {
      const auto start = std::chrono::steady_clock::now();
      item->treeWidget()->setCurrentItem(item);
      dialog->repaint();
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    caption = dialog->windowTitle();
    dialog->reject();
  }
};

PageChooser* chooser = nullptr;

std::unique_ptr<OptionsRecord> sampleRecord() {
  auto r = std::make_unique<OptionsRecord>();
  const std::string settings = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                               "/kvaux_bench_options.INI";
  kvaux::bench::fillSampleOptionsRecord(*r, settings);
  r->verification.AnimationSpeed = 40;
  r->verification.StockSel = 1;
  r->verification.ToolSel = 1;
  r->verification.VerifyMode = 1;
  r->verification.ToolDisplayNumMoves = 5;
  r->verification.ImageQuality = 5;
  r->verification.RenderingRefreshRate = 1;
  r->verification.StlTolerance = 1.0;
  return r;
}

std::vector<OptionsWorkOffsetView> views(int count) {
  std::vector<OptionsWorkOffsetView> out(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    OptionsWorkOffsetView& v = out[static_cast<size_t>(i)];
    v.viewNumber = i + 1;
    std::snprintf(v.viewName, sizeof v.viewName, "View %d", i + 1);
    v.workOffset = 54 + i % 6;
  }
  return out;
}

// Each iteration shows the page for the first time in a fresh dialog.
void showPage(benchmark::State& state, const char* page, int viewCount) {
  auto record = sampleRecord();
  std::vector<OptionsWorkOffsetView> list = views(viewCount);
  record->workOffset = {0, list.data(), viewCount};
  const QString caption = QString::fromUtf8(page).replace(QLatin1Char('/'), QStringLiteral(" > "));
  chooser->page = QString::fromUtf8(page);
  for (auto _ : state) {
    chooser->seconds = 0;
    KVAux_GetOptions(record.get());
    if (!chooser->caption.endsWith(caption.section(QStringLiteral(" > "), -1))) {
      state.SkipWithError("the page was not shown");
      break;
    }
    state.SetIterationTime(chooser->seconds);
  }
}

void Verification(benchmark::State& s) { showPage(s, "Verification", 0); }
void ToolDisplay(benchmark::State& s) { showPage(s, "Verification/Tool Display", 0); }
void StockFixture(benchmark::State& s) { showPage(s, "Verification/Stock/Fixture", 0); }
void OperationManager(benchmark::State& s) { showPage(s, "NC Defaults/Operation Manager", 0); }
void WorkOffset(benchmark::State& s) { showPage(s, "NC Defaults/Work Offset", static_cast<int>(s.range(0))); }
void Shading(benchmark::State& s) { showPage(s, "Display/Shading", 0); }
void Toolpath(benchmark::State& s) { showPage(s, "Display/Toolpath", 0); }
void Surfaces(benchmark::State& s) { showPage(s, "Create/Surfaces", 0); }
void SurfaceGrid(benchmark::State& s) { showPage(s, "Create/Surfaces/Grid", 0); }
void Read(benchmark::State& s) { showPage(s, "Files/Read", 0); }
void Solidworks(benchmark::State& s) { showPage(s, "Files/Read/Solidworks/Parasolid", 0); }
void Iges(benchmark::State& s) { showPage(s, "Files/Read/IGES", 0); }

BENCHMARK(Verification)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ToolDisplay)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StockFixture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OperationManager)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WorkOffset)->Arg(3)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Shading)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Toolpath)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Surfaces)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SurfaceGrid)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Read)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Solidworks)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Iges)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  chooser = new PageChooser;
  app.installEventFilter(chooser);
  // Warm: the first dialog of the process pays for fonts and styles, the
  // first page of each kind for its code.
  auto record = sampleRecord();
  chooser->page = QStringLiteral("Verification");
  KVAux_GetOptions(record.get());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
