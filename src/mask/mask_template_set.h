#pragma once
// The names of the template table's rows in name order, each whole row
// fetched when it is wanted, and the statements that add, overwrite and
// delete rows. Every value, names included, is bound as
// a parameter; the table name is quoted as an identifier.
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

#include "mask/mask_template_row.h"

namespace kvaux::mask {

class CMaskTemplateSet {
 public:
  CMaskTemplateSet(const QSqlDatabase& database, const QString& table);

  // Reads the names of every row (a list of ten thousand templates reads a
  // tenth of the text the whole rows hold); false, with the database's
  // error, when the query fails.
  bool open();
  bool isOpen() const { return open_; }
  bool requery() { return open(); }

  const std::vector<std::string>& names() const { return names_; }
  // The stored row of that name as it is now in the database, which another
  // program may have changed since the rows were read.
  std::optional<MaskTemplateRow> fetch(std::string_view name);
  bool add(const MaskTemplateRow& row);
  // Overwrites the stored rows of the row's name; `written` tells how many.
  bool update(const MaskTemplateRow& row, int& written);
  bool remove(std::string_view name);

  // The database's text for the last failure.
  const QString& lastError() const { return lastError_; }

 private:
  bool fail(const class QSqlQuery& query);

  QSqlDatabase database_;
  QString table_;
  QString columns_;
  bool open_ = false;
  std::vector<std::string> names_;
  QString lastError_;
};

// `name` in double quotes, inner quotes doubled.
QString quotedIdentifier(const QString& name);

}  // namespace kvaux::mask
