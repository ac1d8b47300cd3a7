// The data source the masking configuration describes, and its registration
// into the (sandboxed) user ODBC file.
#include <gtest/gtest.h>

#include <fstream>

#include "mask/odbc_data_source.h"
#include "mask/odbc_installer.h"
#include "odbc_sandbox.h"
#include "platform/profile.h"

namespace kvaux::mask {
namespace {

using test::makeTempFolder;

// Each call makes a fresh folder in the sandbox, so configurations from different cases never
// overwrite one another; the file is always named KELVANE.ini inside it.
std::string writeConfig(const std::string& text) {
  const std::string config = makeTempFolder("config") + "/KELVANE.ini";
  std::ofstream(config) << text;
  return config;
}

// Keeps the trailing slash: "/a/b/KELVANE.ini" gives "/a/b/". With no slash, rfind returns npos,
// npos + 1 wraps to 0, and the result is empty.
std::string folderOf(const std::string& file) { return file.substr(0, file.rfind('/') + 1); }

TEST(OdbcDataSource, BuiltInAttributesTakeTheTemplatesFolderAndLeaveThePasswordOut) {
  struct Case {
    const char* templatesKey;
    std::string folder;  // expected, relative to the configuration's folder when not absolute
  };
  // Three cases: no templates key, so DBNAME has no folder part; an absolute path, expected with a
  // slash added; and a relative path with backslashes, expected with forward slashes and resolved
  // against the configuration's folder.
  for (const Case& c : {Case{"", ""}, Case{"MaskingTemplatesPath=/opt/kelvane/Templates\n", "/opt/kelvane/Templates/"},
                        Case{"MaskingTemplatesPath=Templates\\Masks\\\n", "Templates/Masks/"}}) {
    const std::string config = writeConfig(std::string("[DefaultPath]\n") + c.templatesKey +
                                           "[ODBC_Data]\nUID=BRJWVL\nPWD=quernlock\nDSN=Ignored\n");
    // Empty and absolute folders stand as given; a relative one is prefixed, for example
    // "/tmp/.../config-ab12/" + "Templates/Masks/".
    const std::string folder = c.folder.empty() || c.folder[0] == '/' ? c.folder : folderOf(config) + c.folder;
    const OdbcDataSource source = readOdbcDataSource(config);
    // The file's DSN=Ignored does not appear, and the password is read into the source but never
    // placed in the attribute string.
    EXPECT_EQ(attributeString(source), "DSN=KelvaneLibraryFB x64;DBNAME=localhost:" + folder +
                                           "KelvaneLibrary.fdb;UID=BRJWVL;CharacterSet=UTF8;Dialect=3;")
        << c.templatesKey;
    EXPECT_EQ(source.driver, "Firebird/InterBase(r) driver");
    EXPECT_EQ(source.userId, "BRJWVL");
    EXPECT_EQ(source.password, "quernlock");
  }
}

TEST(OdbcDataSource, AlternateAttributesComeFromTheSectionAndSkipEmptyKeys) {
  const std::string config = writeConfig(
      "[DefaultPath]\nMaskingTemplatesPath=/srv/t\n"
      "[ODBC_Data]\nAlternateODBC=Active\nDSN=Shop Library\nFileLocation=dbhost:\nFilename=shop.fdb\n"
      "UID=cam\nPWD=pw\nCharacterSet=\nDialect=1\n");
  const OdbcDataSource source = readOdbcDataSource(config);
  // CharacterSet is empty in the section and so is left out. DBNAME joins FileLocation, the
  // templates folder and Filename.
  EXPECT_EQ(attributeString(source), "DSN=Shop Library;DBNAME=dbhost:/srv/t/shop.fdb;UID=cam;Dialect=1;");
  EXPECT_EQ(source.name(), "Shop Library");

  const std::string other = writeConfig(
      "[ODBC_Data]\nAlternateODBC=Active\nDSN=PG\nDriver=PostgreSQL Unicode\nDatabaseKey=Database\n"
      "Filename=kelvane\nAttributes=Servername=db.example;Port=5433;;Broken\n");
  const OdbcDataSource pg = readOdbcDataSource(other);
  // Attributes is split on ';'. The empty piece and "Broken", which has no '=', are dropped.
  // DatabaseKey names the key that carries Filename.
  EXPECT_EQ(attributeString(pg), "DSN=PG;Database=kelvane;Servername=db.example;Port=5433;");
  EXPECT_EQ(pg.driver, "PostgreSQL Unicode");
}

TEST(OdbcDataSource, NoAttributeNamesThePasswordAndValuesEndAtANul) {
  using namespace std::string_literals;
  const std::string config = writeConfig(
      "[ODBC_Data]\nAlternateODBC=Active\nDSN=PG\nDatabaseKey=Pwd\nFilename=kelvane\n"
      "Attributes=PWD=one;password=two;Port=5433\nCharacterSet=UTF8\0;PWD=three\n"s);
  const OdbcDataSource source = readOdbcDataSource(config);
  EXPECT_EQ(attributeString(source), "DSN=PG;CharacterSet=UTF8;Port=5433;");
}

// Neither the Firebird driver (not installed here) nor the SQLite3 driver
// has a setup routine, so both data sources are written directly.
TEST(OdbcDataSource, RegistersWithoutSetupRoutineAndNeverWritesThePassword) {
  const std::string builtIn = writeConfig("[DefaultPath]\nMaskingTemplatesPath=/opt/t\n"
                                          "[ODBC_Data]\nUID=BRJWVL\nPWD=hushhush1\n");
  const std::string alternate = writeConfig("[ODBC_Data]\nAlternateODBC=Active\nDSN=Alt Test\nDriver=SQLite3\n"
                                            "DatabaseKey=Database\nFilename=/tmp/x.db\nUID=me\nPWD=hushhush2\n");
  std::vector<QString> reports;
  const Report report = [&](const QString& text) { reports.push_back(text); };
  // Registering the built-in source a second time checks that a repeated registration also
  // succeeds without a report.
  for (const auto& config : {builtIn, alternate, builtIn}) EXPECT_TRUE(registerDataSource(readOdbcDataSource(config), report));
  EXPECT_TRUE(reports.empty());

  // This file is the user ODBC file because the sandbox points ODBCINI at it.
  const std::string odbcIni = test::odbcSandbox() + "/odbc.ini";
  EXPECT_EQ(profile::readString(odbcIni, "KelvaneLibraryFB x64", "Driver"), "Firebird/InterBase(r) driver");
  EXPECT_EQ(profile::readString(odbcIni, "KelvaneLibraryFB x64", "DBNAME"), "localhost:/opt/t/KelvaneLibrary.fdb");
  EXPECT_EQ(profile::readString(odbcIni, "KelvaneLibraryFB x64", "Dialect"), "3");
  EXPECT_EQ(profile::readString(odbcIni, "Alt Test", "Driver"), "SQLite3");
  EXPECT_EQ(profile::readString(odbcIni, "Alt Test", "Database"), "/tmp/x.db");
  EXPECT_EQ(profile::readString(odbcIni, "Alt Test", "UID"), "me");
  // Both passwords begin with "hushhush", so one search over the sandbox's files covers either of
  // them.
  EXPECT_EQ(test::odbcFilesHolding("hushhush"), std::vector<std::string>{});
}

}  // namespace
}  // namespace kvaux::mask
