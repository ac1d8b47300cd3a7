/*
 * Builds, starts and stops a private PostgreSQL cluster for one test process, driving each program
 * through QProcess. The constructor calls start. start finds the server programs, writes the
 * password file, runs initdb and then pg_ctl start, and finally creates the template database
 * through psql. Any failing step stores its reason in failure_ and leaves running() false. The
 * destructor stops the server only when running_ is set, then deletes the cluster folder. psql and
 * runScript sign in with PGPASSWORD over the Unix socket in that folder.
 */
#include "postgres_server.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

#include "odbc_sandbox.h"

namespace kvaux::test {
namespace fs = std::filesystem;
namespace {

// Returns the bin folder of the first version folder that holds initdb. directory_iterator order
// is unspecified, so with several versions installed any of them may be picked. A missing
// /usr/lib/postgresql sets the ignored error and gives an empty string.
std::string findBinaries() {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator("/usr/lib/postgresql", ignored))
    if (fs::exists(entry.path() / "bin" / "initdb")) return (entry.path() / "bin").string();
  return {};
}

// Runs a program (as "postgres" when asked); returns its output on failure.
bool run(const std::string& program, QStringList arguments, bool asPostgres, std::string& output) {
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  QString command = QString::fromStdString(program);
  if (asPostgres) {
    // Prepending in reverse order yields "runuser -u postgres -- program args...".
    arguments.prepend(command);
    arguments.prepend(QStringLiteral("--"));
    arguments.prepend(QStringLiteral("postgres"));
    arguments.prepend(QStringLiteral("-u"));
    command = QStringLiteral("runuser");
  }
  process.start(command, arguments);
  // A timeout leaves `finished` false, so the call counts as failed.
  const bool finished = process.waitForFinished(120000);
  output = process.readAll().toStdString();
  return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

// The port comes from the process id, for example pid 123456 gives 50000 + 3456 = 53456. It stays
// within 50000–59999, so two test processes running at once usually pick different ports.
PostgresServer::PostgresServer() : port_(50000 + ::getpid() % 10000) { running_ = start(); }

bool PostgresServer::start() {
  binaries_ = findBinaries();
  if (binaries_.empty()) {
    failure_ = "no PostgreSQL server programs under /usr/lib/postgresql";
    return false;
  }
  // An effective uid of 0 sends every later run through runuser as the postgres user.
  asPostgres_ = ::geteuid() == 0;
  const passwd* postgres = ::getpwnam("postgres");
  if (asPostgres_ && !postgres) {
    failure_ = "running as root and there is no \"postgres\" user to run the server as";
    return false;
  }
  folder_ = makeTempFolder("pg");
  const std::string passwordFile = folder_ + "/password";
  std::ofstream(passwordFile) << kPassword << '\n';
  // The postgres user must be able to create the data folder inside folder_ and read the password
  // file, hence both chowns.
  if (asPostgres_) {
    if (::chown(folder_.c_str(), postgres->pw_uid, postgres->pw_gid) != 0 ||
        ::chown(passwordFile.c_str(), postgres->pw_uid, postgres->pw_gid) != 0) {
      failure_ = "cannot hand the cluster folder to the postgres user";
      return false;
    }
    // The sandbox folder above is the test's own; the server needs to reach
    // its folder through it.
    fs::permissions(odbcSandbox(), fs::perms::others_exec, fs::perm_options::add);
  }
  const std::string data = folder_ + "/data";
  std::string output;
  if (!run(binaries_ + "/initdb",
           {QStringLiteral("-D"), QString::fromStdString(data), QStringLiteral("-U"), QLatin1String(kUser),
            QStringLiteral("--pwfile=") + QString::fromStdString(passwordFile), QStringLiteral("-A"),
            QStringLiteral("scram-sha-256"), QStringLiteral("-E"), QStringLiteral("UTF8"),
            QStringLiteral("--locale=C"), QStringLiteral("--no-sync")},
           asPostgres_, output)) {
    failure_ = "initdb failed: " + output;
    return false;
  }
  // An empty listen_addresses turns off TCP. -k puts the socket in folder_, which psql and the
  // ODBC configuration then give as the host. fsync=off speeds up the writes.
  const QString options = QStringLiteral("-c listen_addresses='' -c fsync=off -k %1 -p %2")
                              .arg(QString::fromStdString(folder_)).arg(port_);
  if (!run(binaries_ + "/pg_ctl",
           {QStringLiteral("-D"), QString::fromStdString(data), QStringLiteral("-o"), options, QStringLiteral("-l"),
            QString::fromStdString(folder_ + "/server.log"), QStringLiteral("-w"), QStringLiteral("start")},
           asPostgres_, output)) {
    failure_ = "pg_ctl start failed: " + output;
    return false;
  }
  // Set before CREATE DATABASE so that if that step fails, the destructor still stops the started
  // server.
  running_ = true;
  if (!psql("postgres", {QStringLiteral("-c"), QStringLiteral("CREATE DATABASE %1").arg(QLatin1String(kDatabase))})) {
    failure_ = "cannot create the template database";
    return false;
  }
  return true;
}

PostgresServer::~PostgresServer() {
  if (running_) {
    std::string output;
    // An immediate stop; its result is ignored because nothing more can be done during
    // destruction.
    run(binaries_ + "/pg_ctl",
        {QStringLiteral("-D"), QString::fromStdString(folder_ + "/data"), QStringLiteral("-m"),
         QStringLiteral("immediate"), QStringLiteral("-w"), QStringLiteral("stop")},
        asPostgres_, output);
  }
  std::error_code ignored;
  // folder_ is still empty when start failed before makeTempFolder.
  if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

bool PostgresServer::psql(const char* database, const QStringList& arguments) const {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PGPASSWORD"), QLatin1String(kPassword));
  process.setProcessEnvironment(environment);
  // -X skips psqlrc and ON_ERROR_STOP makes a failing statement end psql with a non-zero code. -h
  // is given the socket folder, not a host name.
  process.start(QString::fromStdString(binaries_ + "/psql"),
                QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"),
                            QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"), QString::fromStdString(folder_),
                            QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"), QLatin1String(kUser),
                            QStringLiteral("-d"), QLatin1String(database)} +
                    arguments);
  // The output is never read; only the exit status decides the result.
  return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool PostgresServer::runScript(const std::string& sqlFile) const {
  return psql(kDatabase, {QStringLiteral("-f"), QString::fromStdString(sqlFile)});
}

std::string writePostgresConfig(const std::string& folder, const PostgresServer& server) {
  const std::string config = folder + "/KELVANE.ini";
  // Servername carries the socket folder and Port the server's port, so the driver connects over
  // that socket.
  std::ofstream(config) << "[ODBC_Data]\nAlternateODBC=Active\nDSN=KelvaneLibrary PG Test\n"
                           "Driver=PostgreSQL Unicode\nDatabaseKey=Database\nFilename="
                        << PostgresServer::kDatabase << "\nUID=" << PostgresServer::kUser
                        << "\nPWD=" << PostgresServer::kPassword << "\nAttributes=Servername="
                        << server.socketFolder() << ";Port=" << server.port() << "\n";
  return config;
}

}  // namespace kvaux::test
