#include "mask/odbc_data_source.h"

#include <algorithm>
#include <filesystem>

#include "platform/ini_document.h"
#include "platform/paths.h"
#include "platform/profile.h"

namespace kvaux::mask {
namespace {

constexpr std::string_view kSection = "ODBC_Data";

// A value up to its first NUL byte, as the platform's profile functions
// return C strings: the installer's list of attributes ends each at a NUL.
std::string readValue(std::string_view file, std::string_view section, std::string_view name) {
  std::string value = profile::readString(file, section, name);
  value.resize(std::min(value.size(), value.find('\0')));
  return value;
}

// The folder of the file as an absolute path ending in '/'; the driver may
// resolve a relative path from another folder.
std::string absoluteFolderOf(std::string_view file) {
  std::error_code ignored;
  std::string folder = std::filesystem::absolute(std::filesystem::path(file).parent_path(), ignored).string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

// The templates folder with a trailing separator; empty when not set.
std::string templatesFolder(std::string_view configFile) {
  std::string folder = paths::normalize(readValue(configFile, "DefaultPath", "MaskingTemplatesPath"));
  if (folder.empty()) return folder;
  if (folder.front() != '/') folder = absoluteFolderOf(configFile) + folder;
  if (folder.back() != '/') folder += '/';
  return folder;
}

// The password is given only when connecting, so no attribute may name it
// (the extra attributes or the database keyword could).
void addUnlessEmpty(OdbcDataSource& source, std::string key, std::string value) {
  if (!value.empty() && !isPasswordKeyword(key)) source.attributes.emplace_back(std::move(key), std::move(value));
}

void addExtraAttributes(OdbcDataSource& source, std::string_view pieces) {
  for (std::size_t start = 0; start < pieces.size();) {
    const std::size_t end = std::min(pieces.find(';', start), pieces.size());
    const std::string_view piece = pieces.substr(start, end - start);
    const std::size_t equals = piece.find('=');
    if (equals != std::string_view::npos && equals > 0)
      addUnlessEmpty(source, std::string(piece.substr(0, equals)), std::string(piece.substr(equals + 1)));
    start = end + 1;
  }
}

}  // namespace

bool isPasswordKeyword(std::string_view key) {
  const profile::NoCaseEqual same;
  return same(key, "PWD") || same(key, "Password");
}

std::string OdbcDataSource::name() const {
  for (const auto& [key, value] : attributes)
    if (key == "DSN") return value;
  return std::string(kBuiltInDataSourceName);
}

OdbcDataSource readOdbcDataSource(std::string_view configFile) {
  const auto key = [&](std::string_view name) { return readValue(configFile, kSection, name); };
  OdbcDataSource source;
  source.driver = key("Driver");
  if (source.driver.empty()) source.driver = kBuiltInDriver;
  source.userId = key("UID");
  source.password = key("PWD");
  const std::string folder = templatesFolder(configFile);
  if (key("AlternateODBC") == "Active") {
    addUnlessEmpty(source, "DSN", key("DSN"));
    std::string databaseKey = key("DatabaseKey");
    if (databaseKey.empty()) databaseKey = "DBNAME";
    const std::string database = key("FileLocation") + folder + key("Filename");
    addUnlessEmpty(source, databaseKey, database);
    addUnlessEmpty(source, "UID", source.userId);
    addUnlessEmpty(source, "CharacterSet", key("CharacterSet"));
    addUnlessEmpty(source, "Dialect", key("Dialect"));
    addExtraAttributes(source, key("Attributes"));
  } else {
    source.attributes = {{"DSN", std::string(kBuiltInDataSourceName)},
                         {"DBNAME", "localhost:" + folder + "KelvaneLibrary.fdb"}};
    addUnlessEmpty(source, "UID", source.userId);
    source.attributes.emplace_back("CharacterSet", "UTF8");
    source.attributes.emplace_back("Dialect", "3");
  }
  return source;
}

std::string attributeString(const OdbcDataSource& source) {
  std::string text;
  for (const auto& [key, value] : source.attributes) text += key + '=' + value + ';';
  return text;
}

}  // namespace kvaux::mask
