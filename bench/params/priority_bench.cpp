// What the modal loop's priority raise costs under load: the "Ellipse"
// parameter dialog through its export against a bare QDialog with the same
// three labelled fields and buttons, 300 calls each in blocks that take
// turns, each opened, painted and closed with OK, on a quiet machine
// (argument 0) and while spinning threads keep every core busy (1). The
// counters give both mean times, their ratio and the calls slower than 2 ms.
// Run it as root for the raise and as an ordinary user for the path where
// the system refuses it.
#include <kvaux/kvaux.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "ok_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

// One spinning thread per core and one more: the cores are oversubscribed.
class Load {
 public:
  explicit Load(bool busy) {
    for (unsigned i = 0; busy && i <= std::thread::hardware_concurrency(); ++i)
      spinners_.emplace_back([this] {
        while (!stop_.load(std::memory_order_relaxed)) {
        }
      });
  }
  ~Load() {
    stop_ = true;
    for (auto& t : spinners_) t.join();
  }

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> spinners_;
};

void bareEllipse() {
  QDialog dialog;
  dialog.setWindowTitle(QStringLiteral("Ellipse"));
  auto* form = new QFormLayout(&dialog);
  for (const char* label : {"&Major Radius:", "M&inor Radius:", "&Angle:"})
    form->addRow(QString::fromLatin1(label), new QLineEdit(QStringLiteral("1.5")));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  dialog.exec();
}

int libraryEllipse() {
  double major = 1.5, minor = 1.5, angle = 1.5;
  return KVAux_nGetEllipseCntr(&major, &minor, &angle);
}

double millisecondsOf(const auto& call) {
  const auto start = Clock::now();
  call();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void EllipseAgainstBareDialog(benchmark::State& state) {
  libraryEllipse();
  bareEllipse();
  Load load(state.range(0) != 0);
  double library = 0, bare = 0;
  int librarySlow = 0, bareSlow = 0;
  // Blocks of calls of one kind, taking turns: calls of the two kinds in
  // strict alternation measure each other too, since the library's priority
  // change leaves the scheduler's account of the thread different for the
  // bare call that follows it.
  constexpr int kBlock = 25;
  int inBlock = 0;
  bool libraryTurn = true;
  for (auto _ : state) {
    const double l = libraryTurn ? millisecondsOf(libraryEllipse) : 0;
    const double b = libraryTurn ? 0 : millisecondsOf(bareEllipse);
    library += l;
    bare += b;
    librarySlow += l > 2.0;
    bareSlow += b > 2.0;
    if (++inBlock == kBlock) inBlock = 0, libraryTurn = !libraryTurn;
  }
  const double n = static_cast<double>(state.iterations()) / 2;
  state.counters["library_ms"] = library / n;
  state.counters["bare_ms"] = bare / n;
  state.counters["ratio"] = bare > 0 ? library / bare : 0;
  state.counters["library_over_2ms"] = librarySlow;
  state.counters["bare_over_2ms"] = bareSlow;
}
BENCHMARK(EllipseAgainstBareDialog)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return kvaux::bench::runOkDrivenBenchmarks(argc, argv); }
