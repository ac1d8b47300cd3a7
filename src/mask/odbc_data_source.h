#pragma once
// The ODBC data source of the mask template database, as the masking
// configuration file describes it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvaux::mask {

inline constexpr std::string_view kBuiltInDataSourceName = "KelvaneLibraryFB x64";
inline constexpr std::string_view kBuiltInDriver = "Firebird/InterBase(r) driver";

struct OdbcDataSource {
  std::string driver;
  // The data-source attributes in registration order, "DSN" first when
  // there is one. The password is never among them.
  std::vector<std::pair<std::string, std::string>> attributes;
  // Given when connecting only, so no ODBC file ever holds the password.
  std::string userId;
  std::string password;

  // The "DSN" attribute, or the built-in name when there is none.
  std::string name() const;
};

// Reads section "ODBC_Data" of the configuration: with "AlternateODBC" set
// to "Active" its "DSN", "FileLocation" + templates folder + "Filename",
// "UID", "CharacterSet" and "Dialect" (an empty key gives no attribute);
// otherwise the built-in Firebird attributes with the templates folder
// ("MaskingTemplatesPath" of "DefaultPath", relative to the configuration's
// folder when not absolute). "UID" and "PWD" are read in both cases. For
// other drivers the section may name the driver ("Driver"), the driver's
// keyword for the database ("DatabaseKey", default "DBNAME") and further
// attributes ("Attributes": "key=value" pieces separated by ";"). An
// attribute that names the password is left out. A value ends at a NUL byte, as the platform's
// profile functions return C strings.
OdbcDataSource readOdbcDataSource(std::string_view configFile);

// Whether an attribute keyword names the password ("PWD" or "Password", in
// any case, as ODBC drivers read keywords).
bool isPasswordKeyword(std::string_view key);

// The attributes as "key=value" pieces, each followed by ";".
std::string attributeString(const OdbcDataSource& source);

}  // namespace kvaux::mask
