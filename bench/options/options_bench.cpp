// The options dialog opened on Files > Plot (500 plotters in plotter.cfg,
// all 64 pen rows defined) and on Files > Paths (200 formats), and
// "Plotter Options": each from the export to the painted dialog and back
// through OK.
#include <kvaux/kvaux.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "ok_driver.h"
#include "options_record.h"

namespace {

// The Settings file every record() points at. writeFolder sets it, so writeFolder must run before
// the first openOn or benchmark.
std::filesystem::path g_settings;

void writeFolder(const std::filesystem::path& folder) {
  std::ofstream plotters(folder / "plotter.cfg");
  plotters << "# number|key|name\n";
  for (int n = 1; n <= 500; ++n) plotters << n << "|PLT" << n << "|Plotter number " << n << "\n";
  std::ofstream settings(folder / "KELVANE.INI");
  // PltPath names the folder that plotter.cfg was just written to, and the default plotter PLT250
  // is one of its 500 keys.
  settings << "[DefaultPath]\nPltPath=" << folder.string() << "\n[DefaultPlotterParameter]\n"
           << "plotter=PLT250 A 8         Name, paper size, pens\n";
  std::string row;
  // One pen row of 32 values cycling 1 to 8 (c = 0 gives 1, c = 9 gives 2), separated by spaces,
  // with none after the last.
  for (int c = 0; c < 32; ++c) row += std::to_string(c % 8 + 1) + (c < 31 ? " " : "");
  // Each of the 64 pens gets two keys, penN and penN_1, both holding the same row, so 128 keys in
  // all.
  for (int n = 1; n <= 64; ++n) settings << "pen" << n << "=" << row << "\npen" << n << "_1=" << row << "\n";
  settings << "[FileOpenSave]\n";
  for (int n = 1; n <= 200; ++n)
    settings << "FMT" << n << "=Format " << n << " Files(*.f" << n << "), \"*.f" << n
             << "\",libin.so,libout.so,KelvaneDllEntryPoint,KelvaneDllEntryPoint,/cam/parts,APPEND_FALSE\n";
  settings << "[DefaultSystemParameter]\nDefaultFileType=FMT100\n";
  g_settings = folder / "KELVANE.INI";
}

// Builds a fresh record on each call, so no dialog starts from what an earlier one wrote into its
// record.
OptionsRecord record() {
  OptionsRecord r;
  kvaux::bench::fillSampleOptionsRecord(r, g_settings);
  return r;
}

// Selects a page of the next options dialog before it is painted; the
// dialog opens on that page from then on.
class PageSelector : public QObject {
 public:
  // Filtering the whole application catches the dialog that the export creates. The destructor
  // removes the filter, so only dialogs opened while the selector lives are steered.
  explicit PageSelector(QStringList path) : path_(std::move(path)) { qApp->installEventFilter(this); }
  ~PageSelector() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* tree = event->type() == QEvent::Show ? watched->findChild<QTreeWidget*>() : nullptr;
    // Only the Show of a dialog that contains a tree is handled. findChild also searches nested
    // children.
    if (!tree || !qobject_cast<QDialog*>(watched)) return false;
    QTreeWidgetItem* item = nullptr;
    // Each label is looked up among the children of the last match. A label that is not found
    // leaves item where it was, and the next label is searched under it.
    for (const QString& label : path_) {
      const int count = item ? item->childCount() : tree->topLevelItemCount();
      for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* child = item ? item->child(i) : tree->topLevelItem(i);
        if (child->text(0) == label) {
          item = child;
          break;
        }
      }
    }
    if (item) tree->setCurrentItem(item);
    return false;
  }

 private:
  QStringList path_;
};

void openOn(const QStringList& page) {
  PageSelector selector(page);
  OptionsRecord r = record();
  // Returns once the OkDriver installed in main presses OK on the painted dialog.
  KVAux_GetOptions(&r);
}

void OptionsOnPage(benchmark::State& state, QStringList page) {
  // The first open, untimed, puts the dialog on this page, so the timed iterations below run
  // without a selector.
  openOn(page);
  for (auto _ : state) {
    OptionsRecord r = record();
    benchmark::DoNotOptimize(KVAux_GetOptions(&r));
  }
}

void PlotterOptions(benchmark::State& state) {
  for (auto _ : state) {
    // Set anew each iteration, since the export receives them by pointer.
    int32_t pens = 8, paper = 7;
    double tolerance = 0.001;
    if (KVAux_nGetPlotterOptions(&pens, &paper, &tolerance) != 1) state.SkipWithError("not ended with OK");
  }
}

BENCHMARK_CAPTURE(OptionsOnPage, Plot500Plotters64Rows, QStringList{"Files", "Plot"})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OptionsOnPage, Paths200Formats, QStringList{"Files", "Paths"})->Unit(benchmark::kMillisecond);
BENCHMARK(PlotterOptions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("kvaux-bench-options-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  writeFolder(folder);
  // Installed after the application exists, which install requires, and before the first dialog,
  // which the driver then closes.
  kvaux::bench::OkDriver::install();
  openOn({"System", "Startup"});  // warm: fonts, styles, the tree
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
