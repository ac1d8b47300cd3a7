/*
 * Sets up one temporary ODBC environment for each test process and hands out paths inside it. A
 * file-scope Sandbox object is built during static initialisation. It makes the folder, points
 * ODBCSYSINI, ODBCINI and HOME at it, and writes a driver list and an empty odbc.ini. Its
 * destructor removes the whole tree when the program ends. The helper functions make subfolders,
 * masking configurations and database copies inside that folder, and search its top-level files
 * for a string.
 */
#include "odbc_sandbox.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kvaux::test {
namespace fs = std::filesystem;
namespace {

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

struct Sandbox {
  std::string folder;
  Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "kvaux-odbc-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, which is why it is given the non-const buffer of
    // `pattern`.
    folder = ::mkdtemp(pattern.data());
    ::setenv("ODBCSYSINI", folder.c_str(), 1);
    ::setenv("ODBCINI", (folder + "/odbc.ini").c_str(), 1);
    ::setenv("HOME", folder.c_str(), 1);
    // The driver paths are macros joined by adjacent-literal concatenation, so each must expand to
    // a string literal.
    writeFile(folder + "/odbcinst.ini", "[SQLite3]\nDriver=" KVAUX_SQLITE_ODBC_DRIVER
                                        "\n\n[PostgreSQL Unicode]\nDriver=" KVAUX_PSQL_ODBC_DRIVER "\n");
    writeFile(folder + "/odbc.ini", "");
  }
  ~Sandbox() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

// Made before main(), ahead of any ODBC call of the program.
const Sandbox sandbox;

}  // namespace

const std::string& odbcSandbox() { return sandbox.folder; }

std::vector<std::string> odbcFilesHolding(const std::string& text) {
  std::vector<std::string> files;
  // Only the top level is searched; files in the subfolders made by makeTempFolder are not read.
  for (const auto& entry : fs::directory_iterator(sandbox.folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    if (content.str().find(text) != std::string::npos) files.push_back(entry.path().string());
  }
  return files;
}

std::string makeTempFolder(const std::string& label) {
  // The label is followed by a unique suffix, so repeated calls with the same label give distinct
  // folders.
  std::string pattern = sandbox.folder + "/" + label + "-XXXXXX";
  return ::mkdtemp(pattern.data());
}

std::string writeSqliteConfig(const std::string& folder, const std::string& database, const std::string& password) {
  const std::string config = folder + "/KELVANE.ini";
  writeFile(config, "[ODBC_Data]\nAlternateODBC=Active\nDSN=KelvaneLibrary Test\nDriver=SQLite3\n"
                    "DatabaseKey=Database\nFilename=" + database + "\nUID=BRJWVL\nPWD=" + password + "\n");
  return config;
}

std::string copyFixtureDatabase(const std::string& folder) {
  const std::string copy = folder + "/KelvaneLibrary.db";
  // overwrite_existing lets a test refresh the copy in a folder it reuses.
  fs::copy_file(KVAUX_TEMPLATE_FIXTURE, copy, fs::copy_options::overwrite_existing);
  return copy;
}

}  // namespace kvaux::test
