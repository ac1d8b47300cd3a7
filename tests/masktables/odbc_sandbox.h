#pragma once
// The ODBC files of the test programs: a temporary folder that ODBCSYSINI,
// ODBCINI and HOME point at, with an odbcinst.ini naming the SQLite3 and
// PostgreSQL drivers, so no test reads or writes the machine's ODBC files.
// unixODBC reads these variables once per process, so the folder is made
// before the first test and lives as long as the program.
#include <QString>

#include <string>
#include <vector>

namespace kvaux::test {

const std::string& odbcSandbox();
// The ODBC files in the sandbox folder (odbc.ini, odbcinst.ini and anything
// else written beside them, the user's folder being the same) that hold
// `text`.
std::vector<std::string> odbcFilesHolding(const std::string& text);

// A fresh folder inside the sandbox.
std::string makeTempFolder(const std::string& label);

// Writes a masking configuration for a SQLite database file through the
// SQLite3 ODBC driver; returns its path.
std::string writeSqliteConfig(const std::string& folder, const std::string& database,
                              const std::string& password = "s3cret;Kv");

// Copies the template database built from the repository's script.
std::string copyFixtureDatabase(const std::string& folder);

}  // namespace kvaux::test
