#pragma once
// The mask template library: the named masks kept in the template
// database, reached through the ODBC data source that the masking
// configuration file describes. Every failure is reported (in the library's
// message box unless told otherwise) and leaves the masks as they were.
#include <QSqlDatabase>
#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "mask/mask_state.h"
#include "mask/odbc_installer.h"

namespace kvaux::mask {

class CMaskTemplateSet;

enum class SaveOutcome { Saved, Unchanged, Refused };

void showInMessageBox(const QString& text);

class MaskTemplateLibrary {
 public:
  explicit MaskTemplateLibrary(std::string configFile, Report report = showInMessageBox);
  ~MaskTemplateLibrary();
  MaskTemplateLibrary(const MaskTemplateLibrary&) = delete;
  MaskTemplateLibrary& operator=(const MaskTemplateLibrary&) = delete;

  // The first call registers the data source, connects, finds the template
  // table ("MASK_SELECTION", or the first table the catalogue lists) and
  // reads the templates; later calls read them again.
  bool open();
  bool isOpen() const;

  // Template names in the database's name order, read again after a change.
  std::vector<std::string> templateNames();
  // Sets the fields a template holds from the stored row; false, with the
  // state untouched, when there is no template of that name.
  bool load(std::string_view name, MaskState& state);
  // Adds the state as a template under its name, or overwrites the template
  // of that name unless it already has the same content. An empty name and
  // the reserved name are refused.
  SaveOutcome save(const MaskState& state);
  // Deletes the template; "NONE" is never deleted.
  bool remove(std::string_view name);

 private:
  bool connect();
  void close();
  bool refreshed();
  QString withoutPassword(const QString& text) const;
  void reportDatabaseError(const QString& text) const;

  std::string configFile_;
  Report report_;
  std::string password_;
  QString connectionName_;
  std::unique_ptr<CMaskTemplateSet> set_;
  bool stale_ = false;
};

}  // namespace kvaux::mask
