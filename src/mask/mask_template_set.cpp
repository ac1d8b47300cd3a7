/*
 * Runs SQL statements against the template table over a shared database handle, building column
 * lists from templateColumns() and binding every value as a parameter. open() caches only the
 * names, ordered by the name column. fetch, add, update and remove each run one statement. Every
 * failure goes through fail(), which stores the database's text in lastError_ and returns false,
 * so a call can end with "exec() || fail(query)".
 */
#include "mask/mask_template_set.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace kvaux::mask {
namespace {

QString columnName(const TemplateColumn& column) { return quotedIdentifier(QLatin1String(column.name)); }

// Built once, on the first call, from the first column in table order.
const QString& nameColumn() {
  static const QString name = columnName(templateColumns().front());
  return name;
}

// For a string member the value becomes a QString. For a number it becomes a QVariant holding the
// int32_t or double.
QVariant valueOf(const MaskTemplateRow& row, const TemplateColumn& column) {
  return std::visit(
      [&](auto member) -> QVariant {
        const auto& value = row.*member;
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>)
          return QString::fromStdString(value);
        else
          return value;
      },
      column.member);
}

void setValue(MaskTemplateRow& row, const TemplateColumn& column, const QVariant& value) {
  std::visit(
      [&](auto member) {
        auto& field = row.*member;
        using Field = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>)
          field = value.toString().toStdString();
        else if constexpr (std::is_same_v<Field, double>)
          field = value.toDouble();
        else
          field = value.toInt();
      },
      column.member);
}

// Reads the values by position, so the query must select columns_, which lists them in
// templateColumns() order.
MaskTemplateRow rowAt(const QSqlQuery& query) {
  MaskTemplateRow row;
  int index = 0;
  for (const auto& column : templateColumns()) setValue(row, column, query.value(index++));
  return row;
}

// The size is passed because a string_view need not end in a NUL.
QString nameValue(std::string_view name) { return QString::fromUtf8(name.data(), qsizetype(name.size())); }

}  // namespace

// For example, ab"c becomes "ab""c".
QString quotedIdentifier(const QString& name) {
  QString quoted = name;
  quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

CMaskTemplateSet::CMaskTemplateSet(const QSqlDatabase& database, const QString& table)
    : database_(database), table_(quotedIdentifier(table)) {
  QStringList names;
  for (const auto& column : templateColumns()) names << columnName(column);
  columns_ = names.join(QLatin1Char(','));
}

bool CMaskTemplateSet::fail(const QSqlQuery& query) {
  const QSqlError error = query.lastError();
  // The driver's own text is used when there is one. Otherwise Qt's general text is used.
  lastError_ = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return false;
}

bool CMaskTemplateSet::open() {
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  // Reset before the query, so a failed open leaves no names and isOpen() false.
  open_ = false;
  names_.clear();
  // %1 is used twice: the name column is both the selected column and the sort key.
  if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(nameColumn(), table_))) return fail(query);
  while (query.next()) names_.push_back(query.value(0).toString().toStdString());
  open_ = true;
  return true;
}

std::optional<MaskTemplateRow> CMaskTemplateSet::fetch(std::string_view name) {
  QSqlQuery query(database_);
  query.setForwardOnly(true);
  query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columns_, table_, nameColumn()));
  query.addBindValue(nameValue(name));
  if (!query.exec()) {
    fail(query);
    return std::nullopt;
  }
  // When no row has that name, nullopt is returned and lastError_ is left as it was, unlike after
  // a failed query.
  if (!query.next()) return std::nullopt;
  // Only the first matching row is returned.
  return rowAt(query);
}

bool CMaskTemplateSet::add(const MaskTemplateRow& row) {
  QStringList marks;
  for (std::size_t i = 0; i < templateColumns().size(); ++i) marks << QStringLiteral("?");
  QSqlQuery query(database_);
  query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table_, columns_, marks.join(QLatin1Char(','))));
  for (const auto& column : templateColumns()) query.addBindValue(valueOf(row, column));
  return query.exec() || fail(query);
}

bool CMaskTemplateSet::update(const MaskTemplateRow& row, int& written) {
  QStringList assignments;
  // The name column is skipped here and bound last, for the WHERE clause.
  for (const auto& column : templateColumns().subspan(1)) assignments << columnName(column) + QStringLiteral(" = ?");
  QSqlQuery query(database_);
  query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                    .arg(table_, assignments.join(QLatin1Char(',')), nameColumn()));
  for (const auto& column : templateColumns().subspan(1)) query.addBindValue(valueOf(row, column));
  query.addBindValue(QString::fromStdString(row.name));
  if (!query.exec()) return fail(query);
  // This may be 0 when no row has that name, and the call still returns true.
  written = query.numRowsAffected();
  return true;
}

bool CMaskTemplateSet::remove(std::string_view name) {
  QSqlQuery query(database_);
  query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table_, nameColumn()));
  query.addBindValue(nameValue(name));
  return query.exec() || fail(query);
}

}  // namespace kvaux::mask
