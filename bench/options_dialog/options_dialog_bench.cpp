// The options dialog over a Settings file of 2,000 keys, warm, on the
// offscreen platform: opened on System > Startup, painted and closed; the
// first show of Display > System; OK after every page that OK saves was
// changed; and "Snap & Grid
// Options" opened, painted and closed.
#include <kvaux/kvaux.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "options_record.h"

namespace {

using Clock = std::chrono::steady_clock;
std::filesystem::path g_settings;

// 2,000 keys the pages do not read, and a value of Startup's that its
// defaults do not have, so that OK after Reset Defaults has to write.
void writeSettings() {
  std::ofstream settings(g_settings);
  settings << "[DefaultSystemParameter]\nAutosave=77\n";
  for (int section = 0; section < 20; ++section) {
    settings << "[Section" << section << "]\n";
    for (int key = 0; key < 100; ++key) settings << "Key" << key << "=value " << section * 100 + key << "\n";
  }
}

OptionsRecord record() {
  OptionsRecord r;
  kvaux::bench::fillSampleOptionsRecord(r, g_settings);
  r.displaySystem.maxViewRotationSteps = 15;
  r.displaySystem.viewRotationSteps = 15;
  r.displaySystem.zoomFactor = 1.1;
  r.tolerances = {0.001f, 0.00005, 0.1};
  return r;
}

QTreeWidgetItem* treeItem(QTreeWidget* tree, const QString& path) {
  QTreeWidgetItem* item = nullptr;
  for (const QString& label : path.split(QLatin1Char('/'))) {
    const int count = item ? item->childCount() : tree->topLevelItemCount();
    QTreeWidgetItem* next = nullptr;
    for (int i = 0; i < count && !next; ++i) {
      QTreeWidgetItem* candidate = item ? item->child(i) : tree->topLevelItem(i);
      if (candidate->text(0) == label) next = candidate;
    }
    if (!next) return nullptr;
    item = next;
  }
  return item;
}

QAbstractButton* buttonOf(QWidget* window, const QString& text) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->text() == text) return b;
  return nullptr;
}

// Runs `script` on the next options dialog once it is painted; the script
// closes it.
class OnPainted : public QObject {
 public:
  explicit OnPainted(std::function<void(QDialog*)> script) : script_(std::move(script)) {
    qApp->installEventFilter(this);
  }
  ~OnPainted() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Paint || !dialog || !dialog->isWindow() || done_) return false;
    done_ = true;
    QMetaObject::invokeMethod(
        this, [this, guard = QPointer<QDialog>(dialog)] { if (guard) script_(guard); }, Qt::QueuedConnection);
    return false;
  }

 private:
  std::function<void(QDialog*)> script_;
  bool done_ = false;
};

void pressOk(QDialog* d) { buttonOf(d, QStringLiteral("OK"))->click(); }

void BM_OptionsOpenOnStartup(benchmark::State& state) {
  OptionsRecord r = record();
  for (auto _ : state) {
    OnPainted ok(pressOk);
    benchmark::DoNotOptimize(KVAux_GetOptions(&r));
  }
}
BENCHMARK(BM_OptionsOpenOnStartup)->Unit(benchmark::kMillisecond);

// From choosing the tree item to the page painted, in a dialog whose
// Display > System page was not yet made.
void BM_DisplaySystemFirstShow(benchmark::State& state) {
  for (auto _ : state) {
    OptionsRecord r = record();
    double seconds = 0;
    OnPainted script([&seconds](QDialog* d) {
      auto* tree = d->findChild<QTreeWidget*>();
      const auto start = Clock::now();
      tree->setCurrentItem(treeItem(tree, QStringLiteral("Display/System")));
      d->repaint();
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      buttonOf(d, QStringLiteral("Cancel"))->click();
    });
    KVAux_GetOptions(&r);
    state.SetIterationTime(seconds);
  }
}
BENCHMARK(BM_DisplaySystemFirstShow)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every page OK saves is shown and reset to its defaults (which marks it
// changed); then OK, timed until the call returns. The Settings file is
// written anew before each round, so each OK has something to write.
void BM_OkAfterChangingEveryPage(benchmark::State& state) {
  for (auto _ : state) {
    writeSettings();
    OptionsRecord r = record();
    Clock::time_point start;
    OnPainted script([&](QDialog* d) {
      auto* tree = d->findChild<QTreeWidget*>();
      for (const char* page : {"System/Startup", "System/Tolerances", "Display/System", "Display/Snap And Grid",
                               "Create/Chamfer", "Create/Surfaces/Fillet"}) {
        tree->setCurrentItem(treeItem(tree, QString::fromLatin1(page)));
        buttonOf(d, QStringLiteral("&Reset Defaults"))->click();
        QCoreApplication::processEvents();
      }
      start = Clock::now();
      buttonOf(d, QStringLiteral("OK"))->click();
    });
    KVAux_GetOptions(&r);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_OkAfterChangingEveryPage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SnapGridOptions(benchmark::State& state) {
  SnapGridRecord r = record().snapGrid;
  for (auto _ : state) {
    OnPainted ok(pressOk);
    benchmark::DoNotOptimize(KVAux_SnapGridOptions(&r));
  }
}
BENCHMARK(BM_SnapGridOptions)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const auto folder = std::filesystem::temp_directory_path() / ("kvaux_options_dialog_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  g_settings = folder / "KELVANE.INI";
  writeSettings();
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
  return 0;
}
