/*
 * Reads the database's table names once on open and finds the template table, falling back to the
 * first table listed.
 */
#include "mask/mask_tables.h"

namespace kvaux::mask {

bool CMaskTables::open() {
  if (!database_.isOpen()) return false;
  names_ = database_.tables(QSql::Tables);
  return true;
}

QString CMaskTables::locate(const QString& wanted) const {
  if (names_.contains(wanted)) return wanted;
  return names_.isEmpty() ? QString() : names_.front();
}

}  // namespace kvaux::mask
