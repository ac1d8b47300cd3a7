// The template library on real databases through their ODBC drivers:
// SQLite always, PostgreSQL on a throw-away server the test starts.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>

#include "mask/mask_template_library.h"
#include "mask/mask_template_row.h"
#include "odbc_sandbox.h"
#include "postgres_server.h"
#include "sample_masks.h"
#include "ui_driver.h"

namespace kvaux::mask {
namespace {

using test::sampleMask;
using Names = std::vector<std::string>;

// Matches writeSqliteConfig's default. PasswordIsGivenOnlyWhenConnecting searches the sandbox's
// files for it.
constexpr const char* kSqlitePassword = "s3cret;Kv";

// Runs SQL on a SQLite file with Qt's own SQLite driver, beside ODBC.
void sqliteExec(const std::string& file, const QStringList& statements) {
  const QString name = QStringLiteral("fixture");
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QString::fromStdString(file));
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    for (const auto& statement : statements) {
      QSqlQuery query(db);
      ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    }
  }
  QSqlDatabase::removeDatabase(name);
}

// Reads the repository's script, renames the template table, and splits it on ';', keeping only
// the pieces that create or insert.
QStringList templateScript(const QString& table) {
  QFile file(QStringLiteral(KVAUX_TEMPLATE_SCRIPT));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  QString script = QString::fromUtf8(file.readAll());
  // The replaced text includes the quotes, so `table` must carry its own quotes, as in
  // "\"OLD_MASKS\"".
  script.replace(QStringLiteral("\"MASK_SELECTION\""), table);
  QStringList statements;
  for (const QString& piece : script.split(QLatin1Char(';')))
    if (piece.contains(QStringLiteral("CREATE")) || piece.contains(QStringLiteral("INSERT"))) statements << piece;
  return statements;
}

// Reports collected instead of shown.
struct Collected {
  std::vector<QString> texts;
  // The lambda holds `this`, so the Collected must outlive every library that reports through it.
  Report report() {
    return [this](const QString& text) { texts.push_back(text); };
  }
};

// ---- Both databases ----

struct Backend {
  const char* name;
  // A masking configuration for a template database that holds only
  // "NONE"; empty with `skip` set when the database cannot be had.
  std::function<std::string(std::string& skip)> freshDatabase;
  const char* password;
};
// gtest calls PrintTo to show the parameter in failure messages.
void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }

// The skip reason is never set, because a SQLite copy can always be made.
std::string freshSqlite(std::string&) {
  const std::string folder = test::makeTempFolder("sqlite");
  return test::writeSqliteConfig(folder, test::copyFixtureDatabase(folder), kSqlitePassword);
}

// Started by the first test that needs it, stopped when the program ends.
class PostgresEnvironment : public ::testing::Environment {
 public:
  static test::PostgresServer& server() {
    // Created on first use, so a run limited to SQLite never starts a server. A server that failed
    // to start is kept, so every later test sees the same failure().
    if (!server_) server_ = std::make_unique<test::PostgresServer>();
    return *server_;
  }
  // Runs once after all tests, so the server stops while the sandbox folder still exists.
  void TearDown() override { server_.reset(); }

 private:
  static inline std::unique_ptr<test::PostgresServer> server_;
};
// Registered during static initialisation; gtest takes ownership of the environment.
const auto* const postgresEnvironment = ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

std::string freshPostgres(std::string& skip) {
  auto& server = PostgresEnvironment::server();
  if (!server.running()) {
    skip = "no PostgreSQL server could be started: " + server.failure();
    return {};
  }
  const std::string folder = test::makeTempFolder("pgconfig");
  const std::string reset = folder + "/reset.sql";
  // The table is dropped and the creation script re-run with psql's \i, leaving a table that holds
  // only NONE.
  std::ofstream(reset) << "DROP TABLE IF EXISTS \"MASK_SELECTION\";\n\\i " KVAUX_TEMPLATE_SCRIPT "\n";
  if (!server.runScript(reset)) {
    skip = "cannot create the template table";
    return {};
  }
  return test::writePostgresConfig(folder, server);
}

class TemplateLibrary : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    std::string skip;
    config_ = GetParam().freshDatabase(skip);
    if (config_.empty()) {
      // Root in CI can always start the server; only elsewhere is a missing
      // one a reason to skip.
      if (::geteuid() == 0) FAIL() << skip;
      GTEST_SKIP() << skip;
    }
  }
  std::unique_ptr<MaskTemplateLibrary> opened() {
    // Every library shares the fixture's collector, so reports from any connection are checked in
    // TearDown.
    auto library = std::make_unique<MaskTemplateLibrary>(config_, collected_.report());
    EXPECT_TRUE(library->open());
    return library;
  }
  void TearDown() override {
    // These tests expect no reports, so each collected text is a failure.
    for (const auto& text : collected_.texts) ADD_FAILURE() << "reported: " << text.toStdString();
  }

  std::string config_;
  Collected collected_;
};

void expectSameMask(const MaskState& loaded, const MaskState& saved) {
  // Compared in row form, so only fields a template holds take part.
  const MaskTemplateRow a = rowFromState(loaded), b = rowFromState(saved);
  EXPECT_EQ(a.name, b.name);
  EXPECT_TRUE(sameContent(a, b)) << a.name;
}

TEST_P(TemplateLibrary, OpensWithTheNoneTemplate) {
  auto library = opened();
  EXPECT_EQ(library->templateNames(), Names{"NONE"});
  MaskState state;
  state.arcAsRadius = 0;
  state.centreline = 0;
  ASSERT_TRUE(library->load("NONE", state));
  // The NONE template sets all 64 colours to 1.
  EXPECT_EQ(std::count(state.colours.begin(), state.colours.end(), 1), 64);
  EXPECT_EQ(state.arcAsRadius, 1);
  EXPECT_EQ(state.circleMin, -1);
  EXPECT_EQ(state.centreline, 0) << "not held by a template";
  EXPECT_FALSE(library->load("absent", state));
}

// Names are user input: quotes, statement separators and letters beyond
// ASCII must arrive as typed and do nothing else.
TEST_P(TemplateLibrary, SavesOverwritesAndDeletesTemplatesUnderAnyName) {
  auto library = opened();
  // Loads go through this second connection, so they can only find what the first one actually
  // stored.
  auto other = opened();  // another connection sees only what was stored
  for (const std::string name : {"O'Brien \"Quote\"", "x'); DROP TABLE \"MASK_SELECTION\"; --",
                                 "Fr\xC3\xA4se \xC3\x98" "12 \xE2\x80\x93 Gr\xC3\xBCn"}) {
    SCOPED_TRACE(name);
    MaskState saved = sampleMask(name, 3);
    EXPECT_EQ(library->save(saved), SaveOutcome::Saved);
    MaskState loaded;
    ASSERT_TRUE(other->load(name, loaded));
    expectSameMask(loaded, saved);

    // A change of 5e-9 must count as unchanged, while 1e-6 together with new layers must count as
    // a change.
    saved.arcMin += 5e-9;
    EXPECT_EQ(library->save(saved), SaveOutcome::Unchanged);
    saved.arcMin += 1e-6;
    saved.layers = "7";
    EXPECT_EQ(library->save(saved), SaveOutcome::Saved);
    ASSERT_TRUE(other->load(name, loaded));
    expectSameMask(loaded, saved);
    // Opened again before reading the names, so the list comes fresh from the database.
    ASSERT_TRUE(other->open());
    Names both{"NONE", name};
    // The expected list is sorted because templateNames returns names in sorted order.
    std::ranges::sort(both);
    EXPECT_EQ(other->templateNames(), both);

    EXPECT_TRUE(library->remove(name));
    EXPECT_EQ(library->templateNames(), Names{"NONE"});
    ASSERT_TRUE(other->open());
    EXPECT_EQ(other->templateNames(), Names{"NONE"});
  }
  // The NONE template cannot be removed.
  EXPECT_FALSE(library->remove("NONE"));
  library->save(sampleMask("beta", 1));
  library->save(sampleMask("alpha", 2));
  // Byte order puts the uppercase "NONE" before lowercase names.
  EXPECT_EQ(library->templateNames(), (Names{"NONE", "alpha", "beta"}));
}

TEST_P(TemplateLibrary, TwoProcessesSavingAtOnceLoseNothing) {
  // The returned library is dropped at once; only the registration is needed here.
  opened();  // registers the data source before the workers use it
  constexpr int kCount = 40;
  std::vector<std::unique_ptr<QProcess>> workers;
  for (const char* prefix : {"A", "B"}) {
    auto& worker = workers.emplace_back(std::make_unique<QProcess>());
    worker->start(QStringLiteral(KVAUX_SAVE_WORKER),
                  {QString::fromStdString(config_), QLatin1String(prefix), QString::number(kCount)});
  }
  for (auto& worker : workers) {
    ASSERT_TRUE(worker->waitForFinished(240000));
    EXPECT_EQ(worker->exitCode(), 0) << worker->readAllStandardError().toStdString();
  }
  auto library = opened();
  const Names names = library->templateNames();
  // 40 names from each worker plus NONE and Shared: 2 + 80 = 82, so no save was lost and Shared
  // exists only once.
  EXPECT_EQ(names.size(), 2u + 2 * kCount);
  EXPECT_EQ(std::count(names.begin(), names.end(), "Shared"), 1);
  for (int n = 0; n < kCount; ++n) {
    for (const auto& [prefix, seed] : {std::pair{"A-", n}, std::pair{"B-", 1000 + n}}) {
      const MaskState saved = sampleMask(prefix + std::to_string(n), seed);
      MaskState loaded;
      ASSERT_TRUE(library->load(saved.name, loaded)) << saved.name;
      expectSameMask(loaded, saved);
    }
  }
  MaskState shared;
  ASSERT_TRUE(library->load("Shared", shared));
  const auto last = [&](int seed) { return sameContent(rowFromState(shared), rowFromState(sampleMask("Shared", seed))); };
  // Shared ends with whichever worker wrote last, so it matches the final seed of one of them.
  EXPECT_TRUE(last(kCount - 1) || last(1000 + kCount - 1));
}

TEST_P(TemplateLibrary, PasswordIsGivenOnlyWhenConnecting) {
  auto library = opened();
  EXPECT_EQ(library->save(sampleMask("kept", 1)), SaveOutcome::Saved);
  // Saving must not write the password into any ODBC file in the sandbox.
  EXPECT_EQ(test::odbcFilesHolding(GetParam().password), std::vector<std::string>{});
}

// The generator names the instances SQLite and PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Databases, TemplateLibrary,
                         ::testing::Values(Backend{"SQLite", freshSqlite, kSqlitePassword},
                                           Backend{"PostgreSQL", freshPostgres, test::PostgresServer::kPassword}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- SQLite only: databases shaped by hand ----

struct SqliteFile {
  // Members are initialised in declaration order, so `folder` is set before `database` and
  // `config` use it.
  std::string folder = test::makeTempFolder("shaped");
  std::string database = folder + "/shaped.db";
  std::string config = test::writeSqliteConfig(folder, database, kSqlitePassword);
};

TEST(TemplateLibraryShape, WithoutTheTemplateTableTheFirstTableServes) {
  SqliteFile file;
  // Creates the template table only under another name.
  sqliteExec(file.database, templateScript(QStringLiteral("\"OLD_MASKS\"")));
  Collected collected;
  MaskTemplateLibrary library(file.config, collected.report());
  ASSERT_TRUE(library.open());
  EXPECT_EQ(library.save(sampleMask("Kept", 4)), SaveOutcome::Saved);
  // Kept is stored in OLD_MASKS, the only table there.
  EXPECT_EQ(library.templateNames(), (Names{"Kept", "NONE"}));
  EXPECT_TRUE(collected.texts.empty());

  SqliteFile empty;
  sqliteExec(empty.database, {QStringLiteral("PRAGMA user_version = 1")});
  MaskTemplateLibrary none(empty.config, collected.report());
  EXPECT_FALSE(none.open());
  EXPECT_EQ(collected.texts, std::vector<QString>{
                                 QStringLiteral("Masking Template Library Database Has Not Been Successfully Opened.")});
}

// One sync per saved template, durable: a database found with a rollback
// journal is switched to the write-ahead log, and saves keep working.
TEST(TemplateLibraryShape, SqliteDatabaseIsSwitchedToTheWriteAheadLog) {
  const std::string folder = test::makeTempFolder("journal");
  const std::string database = test::copyFixtureDatabase(folder);
  // Forces a rollback journal, so the library must switch the file to WAL itself.
  sqliteExec(database, {QStringLiteral("PRAGMA journal_mode=DELETE")});
  Collected collected;
  MaskTemplateLibrary library(test::writeSqliteConfig(folder, database, kSqlitePassword), collected.report());
  ASSERT_TRUE(library.open());
  EXPECT_EQ(library.save(sampleMask("Logged", 2)), SaveOutcome::Saved);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("journal"));
    db.setDatabaseName(QString::fromStdString(database));
    ASSERT_TRUE(db.open());
    QSqlQuery query(db);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("wal"));
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT COUNT(*) FROM \"MASK_SELECTION\" WHERE \"Template_Name\" = 'Logged'")) &&
                query.next());
    EXPECT_EQ(query.value(0).toInt(), 1);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("journal"));
  EXPECT_TRUE(collected.texts.empty());
}

TEST(TemplateLibraryShape, ConnectionFailureShowsTheDatabaseTextButNotThePassword) {
  const std::string folder = test::makeTempFolder("broken");
  const std::string config = folder + "/KELVANE.ini";
  std::ofstream(config) << "[ODBC_Data]\nAlternateODBC=Active\nDSN=Broken Test\nDriver=No Such Driver\n"
                           "UID=BRJWVL\nPWD=Broken;Pw\n";
  Collected collected;
  MaskTemplateLibrary library(config, collected.report());
  EXPECT_FALSE(library.open());
  ASSERT_EQ(collected.texts.size(), 1u);
  // The driver manager's own text, with its prefix, is passed through.
  EXPECT_TRUE(collected.texts[0].startsWith(QStringLiteral("[unixODBC]"))) << collected.texts[0].toStdString();
  EXPECT_FALSE(collected.texts[0].contains(QStringLiteral("Broken;Pw")));
}

// The library's own message box, with the masks' database unchanged.
TEST(TemplateLibraryShape, RefusalsAreShownInTheMessageBox) {
  const std::string folder = test::makeTempFolder("refusing");
  const std::string database = test::copyFixtureDatabase(folder);
  const std::string config = test::writeSqliteConfig(folder, database, kSqlitePassword);
  test::UiDriver ui;
  // With no report callback, the library shows its message box, which UiDriver answers.
  MaskTemplateLibrary library(config);
  ASSERT_TRUE(library.open());

  ui.expectMessage("WARNING", "Mask name must be defined before a mask template can be saved");
  EXPECT_EQ(library.save(sampleMask("", 1)), SaveOutcome::Refused);
  ui.expectMessage("WARNING", "A mask template cannot be saved under the name \"NONE(DEFAULT)\".");
  EXPECT_EQ(library.save(sampleMask("NONE(DEFAULT)", 1)), SaveOutcome::Refused);

  // The triggers reject every insert and update. A new name goes down the append path and the
  // existing NONE down the update path.
  sqliteExec(database, {QStringLiteral("CREATE TRIGGER no_insert BEFORE INSERT ON \"MASK_SELECTION\" "
                                       "BEGIN SELECT RAISE(ABORT, 'read only'); END"),
                        QStringLiteral("CREATE TRIGGER no_update BEFORE UPDATE ON \"MASK_SELECTION\" "
                                       "BEGIN SELECT RAISE(ABORT, 'read only'); END")});
  ui.expectMessage("WARNING", "Sorry, Can't Append To Tool Library!");
  EXPECT_EQ(library.save(sampleMask("New", 1)), SaveOutcome::Refused);
  ui.expectMessage("WARNING", "Sorry, Can't Update Tool Library Record!");
  EXPECT_EQ(library.save(sampleMask("NONE", 1)), SaveOutcome::Refused);
  EXPECT_TRUE(ui.allMet());
  // Opened again to show that the table still holds only NONE.
  ASSERT_TRUE(library.open());
  EXPECT_EQ(library.templateNames(), Names{"NONE"});
}

}  // namespace
}  // namespace kvaux::mask
