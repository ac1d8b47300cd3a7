#pragma once
// A throw-away PostgreSQL cluster for one test program: made in a temporary
// folder with initdb, listening only on a socket in that folder, started and
// stopped with pg_ctl. The server refuses to run as root, so as root it runs
// as the "postgres" user.
#include <QStringList>

#include <string>

namespace kvaux::test {

class PostgresServer {
 public:
  static constexpr const char* kUser = "kvaux";
  static constexpr const char* kPassword = "pg;Pa55{w}";
  static constexpr const char* kDatabase = "kelvane_templates";

  PostgresServer();
  ~PostgresServer();

  bool running() const { return running_; }
  // Why the server is not running.
  const std::string& failure() const { return failure_; }
  const std::string& socketFolder() const { return folder_; }
  int port() const { return port_; }

  // Runs an SQL script in the template database; false on any error.
  bool runScript(const std::string& sqlFile) const;

 private:
  bool start();
  bool psql(const char* database, const QStringList& arguments) const;

  std::string folder_;
  std::string binaries_;
  int port_ = 0;
  bool asPostgres_ = false;
  bool running_ = false;
  std::string failure_;
};

// The masking configuration for the server's template database through the
// PostgreSQL ODBC driver.
std::string writePostgresConfig(const std::string& folder, const PostgresServer& server);

}  // namespace kvaux::test
