// The mask template library with 10,000 templates in a SQLite database:
// opening and listing, saving one, loading one; through the SQLite3 ODBC
// driver as the library runs, and the same recordset work over Qt's direct
// SQLite driver, whose difference is the cost of ODBC.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "mask/mask_template_library.h"
#include "mask/mask_template_row.h"
#include "mask/mask_template_set.h"

namespace {

using namespace kvaux::mask;
namespace fs = std::filesystem;

// The listing checks compare against this, and makeDatabase adds kTemplates - 1 rows, numbered 1
// to 9,999.
constexpr int kTemplates = 10000;

// These paths are filled by makeDatabase before any benchmark runs, and every benchmark reads
// them.
struct Setup {
  std::string folder;
  std::string database;
  std::string config;
};
Setup setup;

// Serves as the library's error callback and as the benchmarks' check failure. It prints and
// aborts the whole run, so no timing is reported after a failure.
void failed(const QString& text) {
  std::fprintf(stderr, "reported: %s\n", qPrintable(text));
  std::abort();
}

// The template's content depends on seed. Colours alternate 0 and 1 starting at seed % 2, and
// arcMin is seed + 0.5, so seeds 4 and 5 give different rows.
MaskState benchMask(const std::string& name, int seed) {
  MaskState state;
  state.name = name;
  for (std::size_t n = 0; n < state.colours.size(); ++n) state.colours[n] = (n + seed) % 2;
  state.arcMin = 0.5 + seed;
  state.layers = "1,3,5-12";
  return state;
}

// The database of the repository's script plus 9,999 more templates, and a
// masking configuration for it; the ODBC files live in the same temporary
// folder so the machine's own are never touched.
void makeDatabase() {
  std::string pattern = (fs::temp_directory_path() / "kvaux-bench-XXXXXX").string();
  setup.folder = ::mkdtemp(pattern.data());
  ::setenv("ODBCSYSINI", setup.folder.c_str(), 1);
  ::setenv("ODBCINI", (setup.folder + "/odbc.ini").c_str(), 1);
  ::setenv("HOME", setup.folder.c_str(), 1);
  // Registers the driver under the name SQLite3, which KELVANE.ini's Driver key names. The
  // environment set above points ODBC's configuration lookups at this folder.
  std::ofstream(setup.folder + "/odbcinst.ini") << "[SQLite3]\nDriver=" KVAUX_SQLITE_ODBC_DRIVER "\n";
  setup.database = setup.folder + "/KelvaneLibrary.db";
  setup.config = setup.folder + "/KELVANE.ini";
  // This masking configuration names the DSN, the driver and the database file; the library is
  // given it by path.
  std::ofstream(setup.config) << "[ODBC_Data]\nAlternateODBC=Active\nDSN=KelvaneLibrary Bench\nDriver=SQLite3\n"
                                 "DatabaseKey=Database\nFilename=" << setup.database << "\nUID=u\nPWD=p\n";
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
    db.setDatabaseName(QString::fromStdString(setup.database));
    db.open();
    QFile script(QStringLiteral(KVAUX_TEMPLATE_SCRIPT));
    script.open(QIODevice::ReadOnly);
    // The script is split on semicolons, and only statements containing CREATE or INSERT are run;
    // the rest is skipped.
    for (const QString& statement : QString::fromUtf8(script.readAll()).split(QLatin1Char(';')))
      if (statement.contains(QStringLiteral("CREATE")) || statement.contains(QStringLiteral("INSERT")))
        QSqlQuery(db).exec(statement);
    // One transaction wraps the 9,999 adds, committed once.
    db.transaction();
    CMaskTemplateSet set(db, QStringLiteral("MASK_SELECTION"));
    for (int n = 1; n < kTemplates; ++n) set.add(rowFromState(benchMask("T-" + std::to_string(n), n)));
    db.commit();
  }
  // The database handle went out of scope with the block above, so the connection can now be
  // removed.
  QSqlDatabase::removeDatabase(QStringLiteral("build"));
}

void OdbcOpenAndList(benchmark::State& state) {
  for (auto _ : state) {
    // The library is built and opened inside the loop, so each iteration pays for connecting as
    // well as listing.
    MaskTemplateLibrary library(setup.config, failed);
    if (!library.open()) failed(QStringLiteral("not opened"));
    const auto names = library.templateNames();
    if (names.size() != kTemplates) failed(QStringLiteral("wrong count"));
  }
}
BENCHMARK(OdbcOpenAndList)->Unit(benchmark::kMillisecond);

void OdbcSave(benchmark::State& state) {
  MaskTemplateLibrary library(setup.config, failed);
  library.open();
  // The seed is static, so it keeps rising over repeated runs too. Each save then differs from
  // what is stored and must come back as Saved.
  static int seed = 0;  // each run writes new content
  for (auto _ : state)
    if (library.save(benchMask("T-5000", ++seed)) != SaveOutcome::Saved) failed(QStringLiteral("not saved"));
}
BENCHMARK(OdbcSave)->Unit(benchmark::kMillisecond);

void OdbcLoad(benchmark::State& state) {
  // The library is opened once outside the loop, so only load is timed.
  MaskTemplateLibrary library(setup.config, failed);
  library.open();
  MaskState mask;
  for (auto _ : state)
    if (!library.load("T-4321", mask)) failed(QStringLiteral("not loaded"));
}
BENCHMARK(OdbcLoad)->Unit(benchmark::kMillisecond);

// The same recordset over Qt's own SQLite driver.
struct DirectConnection {
  QSqlDatabase db;
  explicit DirectConnection(const QString& name) : db(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name)) {
    db.setDatabaseName(QString::fromStdString(setup.database));
    if (!db.open()) failed(QStringLiteral("direct open"));
  }
};

void DirectOpenAndList(benchmark::State& state) {
  for (auto _ : state) {
    {
      // Scoped so the connection closes before removeDatabase below.
      DirectConnection connection(QStringLiteral("list"));
      CMaskTemplateSet set(connection.db, QStringLiteral("MASK_SELECTION"));
      if (!set.open() || set.names().size() != kTemplates) failed(QStringLiteral("direct list"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("list"));
  }
}
BENCHMARK(DirectOpenAndList)->Unit(benchmark::kMillisecond);

void DirectSave(benchmark::State& state) {
  {
    DirectConnection connection(QStringLiteral("save"));
    CMaskTemplateSet set(connection.db, QStringLiteral("MASK_SELECTION"));
    static int seed = 0;
    int written = 0;
    for (auto _ : state) {
      const MaskTemplateRow row = rowFromState(benchMask("T-5000", ++seed));
      // These are the save steps done by hand: fetch the stored row, require changed content, then
      // update it.
      const auto stored = set.fetch(row.name);
      if (!stored || sameContent(*stored, row) || !set.update(row, written)) failed(QStringLiteral("direct save"));
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("save"));
}
BENCHMARK(DirectSave)->Unit(benchmark::kMillisecond);

void DirectLoad(benchmark::State& state) {
  {
    DirectConnection connection(QStringLiteral("load"));
    CMaskTemplateSet set(connection.db, QStringLiteral("MASK_SELECTION"));
    MaskState mask;
    for (auto _ : state) {
      // Fetch and applyRow are the load steps over the direct driver.
      const auto row = set.fetch("T-4321");
      if (!row) failed(QStringLiteral("direct load"));
      applyRow(*row, mask);
    }
  }
  QSqlDatabase::removeDatabase(QStringLiteral("load"));
}
BENCHMARK(DirectLoad)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Qt's SQL drivers need an application object, so it is made before makeDatabase.
  QCoreApplication app(argc, argv);
  makeDatabase();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Removes the database, the configuration and the ODBC files together.
  fs::remove_all(setup.folder);
  return 0;
}
