#pragma once
// Registers the template database's data source with the ODBC installer
// library of unixODBC, loaded when first needed.
#include <QString>

#include <functional>

#include "mask/odbc_data_source.h"

namespace kvaux::mask {

using Report = std::function<void(const QString&)>;

inline constexpr const char* kOdbcInstallerLibrary = "libodbcinst.so.2";

// Adds the user data source through the driver's setup routine; drivers
// without one on this platform (SQLite's, PostgreSQL's) refuse that, and the
// same data source is then written into the user's ODBC file directly.
// Reports and returns false only when the installer library or its
// function is missing; a data source that cannot be written shows up when
// connecting.
bool registerDataSource(const OdbcDataSource& source, const Report& report);

}  // namespace kvaux::mask
