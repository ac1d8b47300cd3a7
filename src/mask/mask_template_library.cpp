#include "mask/mask_template_library.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

#include "mask/mask_tables.h"
#include "mask/mask_template_row.h"
#include "mask/mask_template_set.h"
#include "mask/odbc_data_source.h"
#include "platform/debug_output.h"
#include "platform/ui/message_box.h"

namespace kvaux::mask {
namespace {

const QString kNotOpened = QStringLiteral("Masking Template Library Database Has Not Been Successfully Opened.");
const QString kUnknownError = QStringLiteral("Unknown Error Occured Opening Masking Templates Library Database.");
const QString kNameMissing = QStringLiteral("Mask name must be defined before a mask template can be saved");
const QString kCannotUpdate = QStringLiteral("Sorry, Can't Update Tool Library Record!");
const QString kCannotAppend = QStringLiteral("Sorry, Can't Append To Tool Library!");

QString newConnectionName() {
  static std::atomic<int> count = 0;
  return QStringLiteral("kvaux-mask-templates-%1").arg(++count);
}

// A connection-string value; braces keep ";" and "}" inside it from ending
// it early.
QString odbcValue(const std::string& value) {
  QString text = QString::fromStdString(value);
  if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('{')) && !text.contains(QLatin1Char('}')) &&
      text.trimmed() == text)
    return text;
  text.replace(QLatin1String("}"), QLatin1String("}}"));
  return QLatin1Char('{') + text + QLatin1Char('}');
}

QString errorText(const QSqlError& error) {
  return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// A SQLite template database writes ahead to its log and syncs once per
// commit: a saved template costs one sync instead of the two or three of
// the rollback journal, and is still on the disk when the save returns.
// Databases that know no journal mode are left as they are.
void useWriteAheadLog(const QSqlDatabase& database) {
  QSqlQuery query(database);
  if (!query.exec(QStringLiteral("PRAGMA journal_mode")) || !query.next()) return;
  if (query.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
  query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
}

}  // namespace

void showInMessageBox(const QString& text) { ui::messageBox(text); }

MaskTemplateLibrary::MaskTemplateLibrary(std::string configFile, Report report)
    : configFile_(std::move(configFile)), report_(std::move(report)) {}

MaskTemplateLibrary::~MaskTemplateLibrary() { close(); }

bool MaskTemplateLibrary::isOpen() const { return set_ && set_->isOpen(); }

void MaskTemplateLibrary::close() {
  set_.reset();
  if (connectionName_.isEmpty()) return;
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
  connectionName_.clear();
}

// Database texts may quote what the connection was given; the password is
// blanked out before anything is shown or logged.
QString MaskTemplateLibrary::withoutPassword(const QString& text) const {
  QString shown = text;
  if (!password_.empty()) shown.replace(QString::fromStdString(password_), QStringLiteral("********"));
  return shown;
}

void MaskTemplateLibrary::reportDatabaseError(const QString& text) const { report_(withoutPassword(text)); }

bool MaskTemplateLibrary::open() {
  if (set_) {
    if (!set_->isOpen()) return false;
    if (!set_->requery()) reportDatabaseError(set_->lastError());
    stale_ = false;
    return set_->isOpen();
  }
  if (connect()) return true;
  close();
  return false;
}

bool MaskTemplateLibrary::connect() {
  const OdbcDataSource source = readOdbcDataSource(configFile_);
  password_ = source.password;
  if (!registerDataSource(source, report_)) return false;
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC"))) {
    report_(kUnknownError);
    return false;
  }
  connectionName_ = newConnectionName();
  QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), connectionName_);
  database.setDatabaseName(QString::fromStdString(source.name()));
  database.setUserName(odbcValue(source.userId));
  database.setPassword(odbcValue(source.password));
  if (!database.open()) {
    reportDatabaseError(errorText(database.lastError()));
    return false;
  }
  useWriteAheadLog(database);
  CMaskTables tables(database);
  const QString table = tables.open() ? tables.locate(QString::fromUtf8(kTemplateTable)) : QString();
  if (table.isEmpty()) {
    report_(kNotOpened);
    return false;
  }
  set_ = std::make_unique<CMaskTemplateSet>(database, table);
  if (!set_->open()) {
    reportDatabaseError(set_->lastError());
    return false;
  }
  stale_ = false;
  return true;
}

bool MaskTemplateLibrary::refreshed() {
  if (!isOpen()) return false;
  if (stale_) {
    stale_ = false;
    if (!set_->requery()) reportDatabaseError(set_->lastError());
  }
  return set_->isOpen();
}

std::vector<std::string> MaskTemplateLibrary::templateNames() {
  if (!refreshed()) return {};
  return set_->names();
}

bool MaskTemplateLibrary::load(std::string_view name, MaskState& state) {
  if (!isOpen()) return false;
  const auto row = set_->fetch(name);
  if (!row) return false;
  applyRow(*row, state);
  return true;
}

SaveOutcome MaskTemplateLibrary::save(const MaskState& state) {
  if (state.name.empty()) {
    report_(kNameMissing);
    return SaveOutcome::Refused;
  }
  if (state.name == kReservedTemplateName) {
    report_(QStringLiteral("A mask template cannot be saved under the name \"%1\".")
                .arg(QString::fromUtf8(kReservedTemplateName)));
    return SaveOutcome::Refused;
  }
  if (!isOpen()) return SaveOutcome::Refused;
  const MaskTemplateRow row = rowFromState(state);
  // The stored row as it is now: another program may have added, changed
  // or deleted it since the list was read.
  const auto stored = set_->fetch(row.name);
  if (stored && sameContent(*stored, row)) return SaveOutcome::Unchanged;
  int written = 0;
  bool saved = stored ? set_->update(row, written) && (written > 0 || set_->add(row)) : set_->add(row);
  // An add that lost the race against another program's add of the same
  // name overwrites that row instead.
  if (!saved && !stored) saved = set_->update(row, written) && written > 0;
  if (!saved) {
    platform::debugOutput("mask template not saved: " + withoutPassword(set_->lastError()).toStdString() + '\n');
    report_(stored ? kCannotUpdate : kCannotAppend);
    return SaveOutcome::Refused;
  }
  stale_ = true;
  return SaveOutcome::Saved;
}

bool MaskTemplateLibrary::remove(std::string_view name) {
  if (name == kNoneTemplate || !isOpen()) return false;
  if (!set_->remove(name)) {
    reportDatabaseError(set_->lastError());
    return false;
  }
  stale_ = true;
  return true;
}

}  // namespace kvaux::mask
