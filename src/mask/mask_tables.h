#pragma once
// The database catalogue's list of tables (ODBC SQLTables, type TABLE), to
// find the template table in.
#include <QSqlDatabase>
#include <QStringList>

namespace kvaux::mask {

class CMaskTables {
 public:
  explicit CMaskTables(const QSqlDatabase& database) : database_(database) {}

  // Reads the catalogue; false when the database gives no list.
  bool open();
  const QStringList& tableNames() const { return names_; }
  // `wanted` when the catalogue lists it, otherwise the first table listed;
  // empty when there is none.
  QString locate(const QString& wanted) const;

 private:
  QSqlDatabase database_;
  QStringList names_;
};

}  // namespace kvaux::mask
