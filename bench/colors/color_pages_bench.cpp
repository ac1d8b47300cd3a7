// The colour pages of the options dialog, warm, on the offscreen platform,
// over the 25-scheme COLORS.INI: the first show of "Colors > System" in a
// dialog (page made, loaded and painted), switching between "Colors >
// Palette" and "Colors > System" once both exist, and the commit that
// writes the file.
#include <benchmark/benchmark.h>
#include <kvaux/kvaux.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTreeWidget>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "color_file_sample.h"
#include "colors/color_store.h"
#include "options/options_state.h"
#include "options_record.h"

namespace {

using Clock = std::chrono::steady_clock;

void ensureApplication() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "bench_color_pages";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}

// Loads the sample into a fresh store, once per benchmark.
void loadSample() {
  static const std::filesystem::path folder = kvaux::bench::sampleFolder();
  kvaux::colorStore() = kvaux::ColorStore{};
  SchemePalette host{};
  KVAux_ColorsInitFromPath(folder.c_str(), &host);
}

// A record the Startup page, shown first, lets the dialog leave.
OptionsRecord& sampleRecord() {
  static OptionsRecord r = [] {
    OptionsRecord out;
    kvaux::bench::fillSampleOptionsRecord(out, std::filesystem::temp_directory_path() / "kvaux-bench-KELVANE.INI");
    return out;
  }();
  return r;
}

QTreeWidgetItem* treeItem(QDialog* dialog, const QString& branch, const QString& page) {
  for (QTreeWidget* tree : dialog->findChildren<QTreeWidget*>()) {
    if (!tree->rootIsDecorated()) continue;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      QTreeWidgetItem* top = tree->topLevelItem(i);
      if (top->text(0) != branch) continue;
      for (int c = 0; c < top->childCount(); ++c)
        if (top->child(c)->text(0) == page) return top->child(c);
    }
  }
  return nullptr;
}

// Selects `item` and paints the dialog; the time that took.
double showPage(QDialog* dialog, QTreeWidgetItem* item) {
  const Clock::time_point start = Clock::now();
  item->treeWidget()->setCurrentItem(item);
  dialog->repaint();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Runs `work` on the options dialog once it is up, then cancels it.
class OnOptions : public QObject {
 public:
  explicit OnOptions(std::function<void(QDialog*)> work) : work_(std::move(work)) { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || !dialog || !dialog->findChild<QTreeWidget*>()) return false;
    QMetaObject::invokeMethod(
        this,
        [this, guard = QPointer<QDialog>(dialog)] {
          if (!guard) return;
          work_(guard);
          guard->reject();
        },
        Qt::QueuedConnection);
    return false;
  }

 private:
  std::function<void(QDialog*)> work_;
};

void BM_ColorsSystemFirstShow(benchmark::State& state) {
  ensureApplication();
  loadSample();
  double seconds = 0;
  OnOptions driver([&](QDialog* d) { seconds = showPage(d, treeItem(d, "Colors", "System")); });
  KVAux_GetOptions(&sampleRecord());  // warm-up
  for (auto _ : state) {
    // Each dialog opens at System > Startup, not at the page shown last.
    kvaux::options::state() = kvaux::options::State{};
    KVAux_GetOptions(&sampleRecord());
    state.SetIterationTime(seconds);
  }
}
// Every iteration opens a whole options dialog: a fixed count keeps the
// run short.
BENCHMARK(BM_ColorsSystemFirstShow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_SwitchPaletteAndSystem(benchmark::State& state) {
  ensureApplication();
  loadSample();
  OnOptions driver([&](QDialog* d) {
    QTreeWidgetItem* palette = treeItem(d, "Colors", "Palette");
    QTreeWidgetItem* system = treeItem(d, "Colors", "System");
    showPage(d, system);
    showPage(d, palette);
    bool toSystem = true;
    for (auto _ : state) {
      state.SetIterationTime(showPage(d, toSystem ? system : palette));
      toSystem = !toSystem;
    }
  });
  KVAux_GetOptions(&sampleRecord());
}
BENCHMARK(BM_SwitchPaletteAndSystem)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// What OK does to COLORS.INI after a scheme change: the whole file of 25
// schemes rewritten.
void BM_CommitOf25Schemes(benchmark::State& state) {
  ensureApplication();
  loadSample();
  kvaux::ColorStore& store = kvaux::colorStore();
  for (auto _ : state)
    if (!store.save()) state.SkipWithError("COLORS.INI was not written");
  state.counters["schemes"] = double(store.schemeCount());
}
BENCHMARK(BM_CommitOf25Schemes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
