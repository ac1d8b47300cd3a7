/*
 * Edits the file-format table held in the FileOpenSave section of the settings file, one format at
 * a time. start reads the table and the default file type, show copies one format into the page's
 * values, and storeShown copies the edited fields back before any switch, add, validation or
 * write. Adding, deleting, browsing and resetting mark a restart change, and the table and the
 * default type are written only in afterRestartYes. While the File Type combo is refilled,
 * filling_ keeps its selection handler from storing or switching.
 */
#include <QComboBox>

#include <algorithm>

#include "frame/settings.h"
#include "options/pages/files_pages.h"
#include "params/param_dialog.h"
#include "platform/profile.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pickers.h"

namespace kvaux::options {
namespace {

using V = PathsValues;
constexpr const char* kSection = "FileOpenSave";
constexpr const char* kSystem = "DefaultSystemParameter";

using enum COptFilesPathsDlg::Id;

// The order matches the Append File combo items, so a combo index is also an index here.
const char* const kAppendModes[] = {"APPEND_NEVER", "APPEND_TRUE", "APPEND_FALSE", "APPEND_ALWAYS"};

// The search starts at 1 because 0 is the fallback: an empty or unknown mode shows as "Never".
int appendIndex(const std::string& mode) {
  for (int i = 1; i < 4; ++i)
    if (mode == kAppendModes[i]) return i;
  return 0;
}

// The labels of the format's fields, by their place in the format.
const char* const kFieldLabels[] = {"File Type:",
                                    "File Description:",
                                    "Extension(s):",
                                    "\"To DSN\" Translator DLL:",
                                    "\"From DSN\" Translator DLL:",
                                    "\"To DSN\" DLL Entry Point:",
                                    "\"From DSN\" DLL Entry Point:",
                                    "Default Directory:",
                                    "Append File:"};
// Parallel to kFieldLabels; FieldProblem::field indexes both, field 0 being the key behind the
// File Type combo.
constexpr int kFieldIds[] = {kFileType, kDescription, kExtensions, kToLibrary, kFromLibrary,
                             kToEntry,  kFromEntry,   kDirectory,  kAppend};

QString q(const std::string& s) { return QString::fromStdString(s); }

std::vector<FileFormat> readFormats(const std::string& file) {
  return parseFileFormats(profile::readSection(file, kSection));
}

// "Add File Format": the new key, upper-cased.
std::optional<QString> askNewKey() {
  // Family dialog options with OK/Cancel buttons in place of the usual ones.
  params::ParamDialog d("Add File Format", "add_file_format", [] {
    auto o = params::ParamDialog::familyOptions();
    o.buttons = ui::Dialog::Buttons::OkCancel;
    return o;
  }());
  QString& key = d.local<QString>({});
  d.edit(1000, "&New Key:", key);
  d.setControlText(ui::IDOK, "Add Format");
  if (!d.run()) return std::nullopt;
  // Cancel gives nullopt; " dwg " becomes "DWG".
  return key.trimmed().toUpper();
}

}  // namespace

// No keys and no record fields: the table and the default type are read and written by the methods
// below.
COptFilesPathsDlg::COptFilesPathsDlg() : KeyedPage("files_paths", {}, {}) {
  Values& v = values_;
  combo(kFileType, "File &Type:", {}, v.fileType);
  edit(kDescription, "File &Description:", v.description);
  edit(kExtensions, "E&xtension(s):", v.extensions);
  beginRow("\"&To DSN\" Translator DLL:");
  edit(kToLibrary, {}, v.toLibrary);
  button(kToLibraryBrowse, "...");
  end();
  beginRow("\"&From DSN\" Translator DLL:");
  edit(kFromLibrary, {}, v.fromLibrary);
  button(kFromLibraryBrowse, "...");
  end();
  edit(kToEntry, "\"To DSN\" DLL &Entry Point:", v.toEntry);
  edit(kFromEntry, "\"From DSN\" DLL Entry P&oint:", v.fromEntry);
  beginRow("Default Di&rectory:");
  edit(kDirectory, {}, v.directory);
  button(kDirectoryBrowse, "...");
  end();
  label(ui::IDSTATIC, "(Leave blank for last active folder)");
  combo(kAppend, "A&ppend File:", {"Never", "True", "False", "Always"}, v.appendMode);
  beginRow();
  button(kAdd, "&Add File Type");
  button(kDelete, "De&lete File Type").enableIf([this] { return formats_.size() >= 2; });
  end();

  // Editing a format's fields asks for a restart; choosing, browsing, adding or deleting does not
  // mark the page by itself, and those handlers mark it where they need to.
  restartControls({kDescription, kExtensions, kToLibrary, kFromLibrary, kToEntry, kFromEntry, kDirectory, kAppend});
  quietControls({kFileType, kToLibraryBrowse, kFromLibraryBrowse, kDirectoryBrowse, kAdd, kDelete});
  // Ignored while the combo is refilled or when the same format is chosen again; otherwise the
  // shown format's edits are kept before another is shown.
  onSelectionChange(kFileType, [this] {
    const int index = widgetAs<QComboBox>(kFileType)->currentIndex();
    if (filling_ || index == shown_) return;
    storeShown();
    show(index);
  });
  onClick(kAdd, [this] { addFileType(); });
  onClick(kDelete, [this] { deleteFileType(); });
  onClick(kToLibraryBrowse, [this] { browseLibrary(kToLibrary, "Select File-to-DSN DLL File"); });
  onClick(kFromLibraryBrowse, [this] { browseLibrary(kFromLibrary, "Select DSN-to-file DLL File"); });
  onClick(kDirectoryBrowse, [this] { browseDirectory(); });
}

// The first format is shown unless DefaultFileType names one (the last match wins); an empty table
// shows nothing (-1).
void COptFilesPathsDlg::start() {
  const std::string& settingsFile = settings::state().settingsFile;
  formats_ = readFormats(settingsFile);
  const std::string chosen = profile::readString(settingsFile, kSystem, "DefaultFileType");
  shown_ = formats_.empty() ? -1 : 0;
  for (size_t i = 0; i < formats_.size(); ++i)
    if (!chosen.empty() && sameKey(formats_[i].key, chosen)) shown_ = static_cast<int>(i);
  show(shown_);
}

void COptFilesPathsDlg::show(int index) {
  // Any index outside the table shows blank fields with no selection.
  shown_ = index >= 0 && index < static_cast<int>(formats_.size()) ? index : -1;
  const FileFormat f = shown_ >= 0 ? formats_[static_cast<size_t>(shown_)] : FileFormat{};
  values_.fileType = shown_;
  values_.description = q(f.description);
  values_.extensions = q(f.extensions);
  values_.toLibrary = q(f.toLibrary);
  values_.fromLibrary = q(f.fromLibrary);
  values_.toEntry = q(f.toEntry);
  values_.fromEntry = q(f.fromEntry);
  values_.directory = q(f.directory);
  values_.appendMode = appendIndex(f.appendMode);
  loadControls();
}

// The shown fields back into the format they came from, as typed; blanks
// around a field are not kept (reading the table would drop them).
void COptFilesPathsDlg::storeShown() {
  // With no format shown there is nothing to copy back.
  if (shown_ < 0 || shown_ >= static_cast<int>(formats_.size())) return;
  saveControls();
  FileFormat& f = formats_[static_cast<size_t>(shown_)];
  const auto text = [](const QString& s) { return s.trimmed().toStdString(); };
  f.description = text(values_.description);
  f.extensions = text(values_.extensions);
  f.toLibrary = text(values_.toLibrary);
  f.fromLibrary = text(values_.fromLibrary);
  f.toEntry = text(values_.toEntry);
  f.fromEntry = text(values_.fromEntry);
  f.directory = text(values_.directory);
  // Clamped so that any appendMode, even -1, maps to a valid mode name.
  f.appendMode = kAppendModes[std::clamp(values_.appendMode, 0, 3)];
}

// filling_ blocks the selection handler while the items change; applyRules then rechecks enableIf
// rules such as the Delete button's.
void COptFilesPathsDlg::refillFileTypes(int select) {
  auto* box = widgetAs<QComboBox>(kFileType);
  filling_ = true;
  box->clear();
  for (const FileFormat& f : formats_) box->addItem(q(f.key));
  filling_ = false;
  show(select);
  applyRules();
}

void COptFilesPathsDlg::tableChanged() { markRestartChanged(); }

void COptFilesPathsDlg::addFileType() {
  const std::optional<QString> key = askNewKey();
  if (!key) return;
  const std::string k = key->toStdString();
  // An existing key is detected with sameKey rather than plain equality.
  const bool exists = std::any_of(formats_.begin(), formats_.end(), [&k](const FileFormat& f) { return sameKey(f.key, k); });
  if (exists || !keyUsable(k)) {
    ui::messageBox(exists ? QStringLiteral("Invalid file key: This key already exists.")
                          : QStringLiteral("Invalid file key: A key may not be empty, hold \"=\" or a line break, "
                                           "or begin with \";\" or \"[\"."),
                   ui::MB_ICONEXCLAMATION);
    return;
  }
  // Stored first because refillFileTypes shows the new format and would overwrite the unsaved
  // edits.
  storeShown();
  const std::string lower = key->toLower().toStdString();
  FileFormat f;
  f.key = k;
  // Key "STL" gives "stl Files(*.stl)" and extensions "*.stl".
  f.description = lower + " Files(*." + lower + ")";
  f.extensions = "*." + lower;
  f.toEntry = "KelvaneDllEntryPoint";
  f.directory = settings::state().hostFolder;
  f.appendMode = "APPEND_FALSE";
  formats_.push_back(std::move(f));
  refillFileTypes(static_cast<int>(formats_.size()) - 1);
  tableChanged();
}

void COptFilesPathsDlg::deleteFileType() {
  // At least one format always stays in the table.
  if (formats_.size() < 2 || shown_ < 0) return;
  const QString question = QStringLiteral("You are about to delete the file key %1.\nAre you sure you wish to delete this key?")
                               .arg(q(formats_[static_cast<size_t>(shown_)].key));
  if (ui::messageBox(question, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) return;
  formats_.erase(formats_.begin() + shown_);
  // The next format slides into the deleted one's place; deleting the last selects the first, so
  // with three formats deleting index 2 selects 0.
  refillFileTypes(shown_ < static_cast<int>(formats_.size()) ? shown_ : 0);
  tableChanged();
}

void COptFilesPathsDlg::browseLibrary(int field, const QString& title) {
  // Translator libraries are shared objects here; the page stores the path
  // and never loads it.
  const std::optional<QString> path = ui::pickOpenFile(
      title, "DLL Files (*.dll)|*.dll;*.so;*.so.*|All Files (*.*)|*.*||", q(settings::state().hostFolder));
  if (!path) return;
  setControlText(field, *path);
  markRestartChanged();
}

void COptFilesPathsDlg::browseDirectory() {
  const std::optional<QString> folder = ui::pickFolder("Select default directory", controlText(kDirectory));
  if (!folder) return;
  setControlText(kDirectory, *folder);
  markRestartChanged();
}

// Leaving the page: every format must read back as it is written; the
// first that would not is shown with the field that breaks it.
bool COptFilesPathsDlg::validate() {
  if (!PageDialog::validate()) return false;
  storeShown();
  // The first broken format is brought into view before focusing, so the focused field holds its
  // value.
  for (size_t i = 0; i < formats_.size(); ++i) {
    const std::optional<FieldProblem> problem = formatProblem(formats_[i]);
    if (!problem) continue;
    if (static_cast<int>(i) != shown_) refillFileTypes(static_cast<int>(i));
    const QString label = QString(kFieldLabels[problem->field]);
    ui::messageBox(problem->field == 0
                       ? QStringLiteral("The file key %1 cannot be stored.").arg(q(formats_[i].key))
                       : QStringLiteral("%1 of the file type %2 may not hold a comma, a double quote or a line "
                                        "break.").arg(label, q(formats_[i].key)),
                   ui::MB_ICONEXCLAMATION);
    focusControl(kFieldIds[problem->field]);
    return false;
  }
  return true;
}

// Both writes happen inside one Batch; the default type becomes the shown format's key, or empty
// when none is shown.
void COptFilesPathsDlg::afterRestartYes() {
  storeShown();
  std::vector<profile::Entry> entries;
  for (const FileFormat& f : formats_) entries.emplace_back(f.key, fileFormatValue(f));
  const std::string& settingsFile = settings::state().settingsFile;
  profile::Batch batch;
  profile::writeSection(settingsFile, kSection, entries);
  const std::string shownKey = shown_ >= 0 ? formats_[static_cast<size_t>(shown_)].key : std::string();
  profile::writeString(settingsFile, kSystem, "DefaultFileType", shownKey.c_str());
}

// A defaults file without formats leaves the table as it is.
void COptFilesPathsDlg::resetDefaults() {
  std::vector<FileFormat> defaults = readFormats(settings::state().defaultsFile);
  if (defaults.empty()) return;
  formats_ = std::move(defaults);
  // KVPRTDSN is selected when the defaults hold it, otherwise the first format.
  int select = 0;
  for (size_t i = 0; i < formats_.size(); ++i)
    if (formats_[i].key == "KVPRTDSN") select = static_cast<int>(i);
  // shown_ indexed the old table, so it is cleared before the new table is shown.
  shown_ = -1;
  refillFileTypes(select);
  tableChanged();
}

}  // namespace kvaux::options
