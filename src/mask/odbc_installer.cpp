#include "mask/odbc_installer.h"

#include <dlfcn.h>
#include <odbcinst.h>

#include "platform/debug_output.h"

namespace kvaux::mask {
namespace {

struct Installer {
  decltype(&::SQLConfigDataSource) configDataSource = nullptr;
  decltype(&::SQLWriteDSNToIni) writeDsnToIni = nullptr;
  decltype(&::SQLWritePrivateProfileString) writeProfileString = nullptr;
  decltype(&::SQLSetConfigMode) setConfigMode = nullptr;
  decltype(&::SQLGetPrivateProfileString) readProfileString = nullptr;

  bool canWriteDirectly() const { return writeDsnToIni && writeProfileString && setConfigMode && readProfileString; }
};

// Reads and writes go to the user's data sources while it lives.
class UserConfigMode {
 public:
  explicit UserConfigMode(const Installer& installer) : installer_(installer) {
    installer_.setConfigMode(ODBC_USER_DSN);
  }
  ~UserConfigMode() { installer_.setConfigMode(ODBC_BOTH_DSN); }

 private:
  const Installer& installer_;
};

template <typename F>
void bind(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(::dlsym(library, name));
}

// The installer's list form: each "key=value" ends in a NUL, and an empty
// piece ends the list.
std::string nulSeparated(const OdbcDataSource& source) {
  std::string list;
  for (const auto& [key, value] : source.attributes) {
    list += key + '=' + value;
    list += '\0';
  }
  list += '\0';
  return list;
}

std::string userValue(const Installer& installer, const std::string& dsn, const std::string& key) {
  std::string value(1024, '\0');
  const int length = installer.readProfileString(dsn.c_str(), key.c_str(), "", value.data(),
                                                 static_cast<int>(value.size()), "odbc.ini");
  value.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return value;
}

// Rewriting the user's ODBC file on every open would race with other
// programs opening the library at the same moment; a data source that is
// already there as it would be written is left alone.
bool registeredAsGiven(const Installer& installer, const OdbcDataSource& source) {
  const std::string name = source.name();
  const UserConfigMode mode(installer);
  if (userValue(installer, name, "Driver") != source.driver || !userValue(installer, name, "PWD").empty())
    return false;
  for (const auto& [key, value] : source.attributes)
    if (key != "DSN" && userValue(installer, name, key) != value) return false;
  return true;
}

bool writeUserDataSource(const Installer& installer, const OdbcDataSource& source) {
  const std::string name = source.name();
  const UserConfigMode mode(installer);
  bool written = installer.writeDsnToIni(name.c_str(), source.driver.c_str());
  for (const auto& [key, value] : source.attributes)
    if (written && key != "DSN")
      written = installer.writeProfileString(name.c_str(), key.c_str(), value.c_str(), "odbc.ini");
  return written;
}

}  // namespace

bool registerDataSource(const OdbcDataSource& source, const Report& report) {
  // Loaded once and kept: the installer keeps its own state for the process.
  static void* const library = ::dlopen(kOdbcInstallerLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    report(QStringLiteral("Missing ODBC System File: %1.").arg(QLatin1String(kOdbcInstallerLibrary)));
    return false;
  }
  Installer installer;
  bind(library, "SQLConfigDataSource", installer.configDataSource);
  if (!installer.configDataSource) {
    report(QStringLiteral("Failed to locate ODBC Function SQLConfigDataSource."));
    return false;
  }
  bind(library, "SQLWriteDSNToIni", installer.writeDsnToIni);
  bind(library, "SQLWritePrivateProfileString", installer.writeProfileString);
  bind(library, "SQLSetConfigMode", installer.setConfigMode);
  bind(library, "SQLGetPrivateProfileString", installer.readProfileString);

  if (installer.canWriteDirectly() && registeredAsGiven(installer, source)) return true;
  const std::string attributes = nulSeparated(source);
  if (installer.configDataSource(nullptr, ODBC_ADD_DSN, source.driver.c_str(), attributes.c_str())) return true;
  if (!installer.canWriteDirectly() || !writeUserDataSource(installer, source))
    platform::debugOutput("could not write the ODBC data source \"" + source.name() + "\"\n");
  return true;
}

}  // namespace kvaux::mask
