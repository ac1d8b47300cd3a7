/*
 * Builds "Customize Keyboard" in three columns: the category and command lists with a description,
 * the selected command's keys with the capture field, and the scheme buttons. Choosing a category
 * refills the commands, and choosing a command lists its keys from the store's current table. Each
 * change of the captured text sets the "Currently assigned to" notice, which Assign then reads to
 * decide whether an existing binding must go. Every edit sets modified_; open, import, close and
 * cancel first go through settleUnsaved, and showScheme clears the mark when a scheme is shown
 * afresh. Scheme work goes through the store and the small scheme dialogs, and a failed write ends
 * in warnFileNotWritten.
 */
#include "hotkeys/hotkeys_dlg.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>

#include "frame/file_warning.h"
#include "hotkeys/hotkey_commands.h"
#include "hotkeys/hotkey_edit.h"
#include "hotkeys/hotkey_scheme_dlgs.h"
#include "hotkeys/hotkey_store.h"
#include "hotkeys/scheme_file.h"
#include "platform/ini_document.h"
#include "platform/profile.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pickers.h"

namespace kvaux {
namespace {

enum : int {
  kCategoryId = 1301,
  kCommandsId,
  kDescriptionId,
  kCurrentKeysId,
  kCaptureId,
  kAssignedId,
  kAssignId,
  kRemoveId,
  kOpenId,
  kSaveId,
  kSaveAsId,
  kResetId,
  kDeleteId,
  kExportId,
  kImportId,
  kCloseId,
  kHelpId,
};

const QString kStandard = QString::fromLatin1(kStandardScheme.data(), kStandardScheme.size());
const QString kFactory = QString::fromLatin1(kFactoryScheme.data(), kFactoryScheme.size());
const QString kSchemeFilter = QStringLiteral("Keyboard Schemes (*.ini)|*.ini|All Files (*.*)|*.*||");

// Takes the size explicitly, so views need no terminating zero; the bytes are read as UTF-8.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

ui::Dialog::Options dialogOptions() {
  ui::Dialog::Options o;
  o.buttons = ui::Dialog::Buttons::None;
  return o;
}

QString displayName(uint32_t command) {
  // A command out of range gives an empty name instead of reading past the command table.
  return command < kHotkeyCommandCount ? qs(kHotkeyCommands[command].displayName) : QString();
}

// The names the scheme dialogs list: file order, the factory copy left out.
QStringList listedSchemes(const HotkeyStore& store) {
  QStringList names;
  for (const HotkeyStore::Scheme& s : store.schemes())
    if (s.name != kFactoryScheme) names << qs(s.name);
  return names;
}

}  // namespace

COptionsHotkeysDlg::COptionsHotkeysDlg(HotkeyStore& store)
    : ui::Dialog(QStringLiteral("Customize Keyboard"), dialogOptions()), store_(store) {
  setHelp({"kvaux-_dialogboxes_hidd_customize_keyboard.htm", {}});
  beginRow();
  beginColumn();
  // Bound to category_, whose row index is cast to HotkeyCategory when the commands are filled;
  // "All" is index 5.
  combo(kCategoryId, QStringLiteral("Ca&tegory:"),
        {QStringLiteral("File"), QStringLiteral("Edit"), QStringLiteral("Display"), QStringLiteral("Analyze"),
         QStringLiteral("Others"), QStringLiteral("All")},
        category_);
  listBox(kCommandsId, QStringLiteral("Co&mmand:"));
  beginGroup(QStringLiteral("Description"));
  label(kDescriptionId, {});
  end();
  end();
  beginColumn();
  listBox(kCurrentKeysId, QStringLiteral("Current &keys:"));
  capture_ = new CHotKeyEdit;
  custom(kCaptureId, QStringLiteral("&Press new shortcut key:"), capture_);
  edit(kAssignedId, QStringLiteral("Currently assigned to:"), assignedTo_, {.readOnly = true});
  beginRow();
  button(kAssignId, QStringLiteral("&Assign"));
  button(kRemoveId, QStringLiteral("&Remove"));
  end();
  stretch();
  end();
  beginColumn();
  button(kOpenId, QStringLiteral("&Open"));
  button(kSaveId, QStringLiteral("&Save"));
  button(kSaveAsId, QStringLiteral("Sa&ve As"));
  button(kResetId, QStringLiteral("R&eset"));
  button(kDeleteId, QStringLiteral("&Delete"));
  button(kExportId, QStringLiteral("E&xport..."));
  button(kImportId, QStringLiteral("&Import..."));
  stretch();
  button(kCloseId, QStringLiteral("&Close"), true);
  button(kHelpId, QStringLiteral("&Help"));
  end();
  end();

  auto* description = widgetAs<QLabel>(kDescriptionId);
  description->setWordWrap(true);
  description->setMinimumWidth(220);
  widgetAs<QListWidget>(kCommandsId)->setMinimumHeight(180);

  // A text ending in '+' holds only modifiers, such as "Ctrl+Shift+", and cannot be assigned;
  // "Ctrl+K" can.
  control(kAssignId)->enableIf([this] { return !captured().isEmpty() && !captured().endsWith(QLatin1Char('+')); });
  control(kRemoveId)->enableIf([this] { return !widgetAs<QListWidget>(kCurrentKeysId)->selectedItems().isEmpty(); });
  // The comparison is case-sensitive, so Reset is offered only while the current scheme is named
  // exactly as the standard one.
  control(kResetId)->enableIf([this] { return qs(store_.currentName()) == kStandard; });

  onSelectionChange(kCategoryId, [this] { refillCommands(); });
  onSelectionChange(kCommandsId, [this] { showCommand(); });
  onTextChange(kCaptureId, [this] { captureChanged(); });
  onClick(kAssignId, [this] { assign(); });
  onClick(kRemoveId, [this] { remove(); });
  onClick(kOpenId, [this] { open(); });
  onClick(kSaveId, [this] { save(); });
  onClick(kSaveAsId, [this] { saveAs(); });
  onClick(kResetId, [this] { reset(); });
  onClick(kDeleteId, [this] { deleteScheme(); });
  onClick(kExportId, [this] { exportScheme(); });
  onClick(kImportId, [this] { importScheme(); });
  onClick(kCloseId, [this] { close(); });
  onClick(kHelpId, [this] { ui::showHelpTopic(ui::helpFilePath(), help().dialog); });
  onInit([this] { showScheme(); });
}

bool COptionsHotkeysDlg::run(uintptr_t parentWindow) { return runModal(parentWindow) == ui::IDOK; }

QString COptionsHotkeysDlg::captured() const { return capture_->text(); }

uint32_t COptionsHotkeysDlg::selectedCommand() const {
  // With no current row (-1), the first command is used. The index is the category's first command
  // plus the row; for example, first 20 and row 3 give 23.
  const int row = std::max(0, widgetAs<QListWidget>(kCommandsId)->currentRow());
  return commandRange(static_cast<HotkeyCategory>(category_)).first + static_cast<uint32_t>(row);
}

void COptionsHotkeysDlg::updateTitle() {
  setCaption(QStringLiteral("Customize Keyboard - ") + qs(store_.currentName()));
}

void COptionsHotkeysDlg::showScheme() {
  updateTitle();
  // The category goes back to its first entry and is pushed into the combo before the commands are
  // refilled.
  category_ = 0;
  loadControl(kCategoryId);
  // Cleared before refilling; nothing in the refill sets it again.
  modified_ = false;
  refillCommands();
}

void COptionsHotkeysDlg::refillCommands() {
  auto* list = widgetAs<QListWidget>(kCommandsId);
  {
    // Signals are blocked while the rows are rebuilt, so showCommand runs once after the list is
    // complete instead of on each change.
    const QSignalBlocker quiet(list);
    list->clear();
    const CommandRange range = commandRange(static_cast<HotkeyCategory>(category_));
    // The range is inclusive at both ends.
    for (uint32_t command = range.first; command <= range.last; ++command) list->addItem(displayName(command));
    list->setCurrentRow(0);
  }
  showCommand();
}

void COptionsHotkeysDlg::showCommand() {
  const uint32_t command = selectedCommand();
  setControlText(kDescriptionId, qs(kHotkeyCommands[command].description));
  auto* keys = widgetAs<QListWidget>(kCurrentKeysId);
  keys->clear();
  const HotkeyTable& table = store_.currentTable();
  // Only the current table counts, so unsaved assignments show at once.
  for (const HotkeyEntry& entry : table) {
    if (entry.commandIndex != command) continue;
    auto* item = new QListWidgetItem(qs(entry.keyText), keys);
    // A key that another command holds as well is a conflict the user
    // should see before relying on either binding.
    auto other = std::find_if(table.begin(), table.end(), [&](const HotkeyEntry& e) {
      return e.keyText == entry.keyText && e.commandIndex != command;
    });
    if (other != table.end()) {
      item->setForeground(QColor(192, 0, 0));
      item->setToolTip(QStringLiteral("Also assigned to: ") + displayName(other->commandIndex));
    }
  }
  // The enable rules are checked again against the rebuilt keys list.
  applyRules();
}

void COptionsHotkeysDlg::captureChanged() {
  capture_->setFocus(Qt::OtherFocusReason);
  const QString text = captured();
  // A modifier-only text leaves the previous notice as it is.
  if (text.endsWith(QLatin1Char('+'))) return;
  const std::string key = text.toStdString();
  // An existing binding wins: its command's name becomes the notice, even when it is the selected
  // command.
  if (const HotkeyEntry* entry = store_.findEntry(key)) {
    setControlText(kAssignedId, displayName(entry->commandIndex));
    return;
  }
  // Otherwise the notice names a menu mnemonic that uses the key, or arrow-key panning; an empty
  // notice means the key is free.
  QString notice;
  if (const MenuMnemonic* menu = store_.menuMnemonics().find(key))
    notice = QStringLiteral("MENU:") + QString::fromLocal8Bit(menu->menuName.c_str());
  else if (text == QLatin1String("Left") || text == QLatin1String("Right") || text == QLatin1String("Up") ||
           text == QLatin1String("Down"))
    notice = QStringLiteral("Pan function arrow keys");
  setControlText(kAssignedId, notice);
}

void COptionsHotkeysDlg::assign() {
  // Read before the notice is cleared, since the notice decides whether an entry is removed.
  const std::string key = captured().toStdString();
  const QString notice = controlText(kAssignedId);
  setControlText(kAssignedId, {});
  // A key bound elsewhere moves here; a menu or pan notice binds nothing to
  // remove.
  if (!notice.isEmpty()) store_.removeEntry(key);
  // A key the selected command already holds is removed and added again, so it moves to the end of
  // the table.
  store_.addEntry(key, selectedCommand());
  capture_->clearKey();
  modified_ = true;
  showCommand();
}

void COptionsHotkeysDlg::remove() {
  const QList<QListWidgetItem*> rows = widgetAs<QListWidget>(kCurrentKeysId)->selectedItems();
  if (rows.isEmpty()) return;
  // Only the selected command's entry goes; the same key held by another command stays.
  store_.removeEntry(rows.first()->text().toStdString(), selectedCommand());
  setControlText(kAssignedId, {});
  modified_ = true;
  showCommand();
}

void COptionsHotkeysDlg::reset() {
  // Without a factory scheme nothing changes, not even the modified mark.
  if (!store_.resetToFactory()) return;
  category_ = 0;
  loadControl(kCategoryId);
  refillCommands();
  modified_ = true;
}

bool COptionsHotkeysDlg::save() {
  // On failure modified_ stays set, so the unsaved question is asked again later.
  if (!store_.saveCurrent()) {
    warnFileNotWritten(store_.filePath());
    return false;
  }
  modified_ = false;
  return true;
}

std::optional<QString> COptionsHotkeysDlg::confirmedName(const QString& name) {
  // The lookup ignores case: typing "kelvane" while "KELVANE" exists asks to overwrite and returns
  // "KELVANE".
  const HotkeyStore::Scheme* existing = store_.scheme(name.toStdString());
  if (!existing) return name;
  const int answer = ui::messageBox(
      QStringLiteral("The scheme name you entered already exists. Do you want to overwrite this scheme?"),
      ui::MB_OKCANCEL);
  if (answer != ui::IDOK) return std::nullopt;
  // The file keeps the section's own spelling.
  return qs(existing->name);
}

void COptionsHotkeysDlg::saveUnder(const QString& name) {
  // The title and rules are refreshed even after a failed write, because saveCurrentAs has already
  // switched the current name in memory.
  const bool written = store_.saveCurrentAs(name.toStdString());
  updateTitle();
  applyRules();
  modified_ = !written;
  if (!written) warnFileNotWritten(store_.filePath());
}

void COptionsHotkeysDlg::saveAs() {
  CHotkeysSaveAs dialog(qs(store_.currentName()));
  // The name dialog has already refused unfit names; confirmedName only settles an overwrite.
  if (std::optional<QString> name = dialog.ask(window()->winId()))
    if (std::optional<QString> target = confirmedName(*name)) saveUnder(*target);
}

bool COptionsHotkeysDlg::settleUnsaved() {
  if (!modified_) return true;
  const int answer = ui::messageBox(
      QStringLiteral("Current keyboard scheme is not saved and the changes will be lost. Do you want to save it?"),
      ui::MB_YESNOCANCEL);
  if (answer == ui::IDCANCEL) return false;
  return answer == ui::IDNO || save();
}

void COptionsHotkeysDlg::open() {
  // Unsaved edits are settled first, since making another scheme current replaces the current
  // table.
  if (!settleUnsaved()) return;
  CHotkeysOpenDlg dialog(listedSchemes(store_), qs(store_.currentName()));
  const std::optional<QString> name = dialog.choose(window()->winId());
  if (!name || name->isEmpty()) return;
  store_.makeCurrent(name->toStdString());
  showScheme();
}

void COptionsHotkeysDlg::deleteScheme() {
  CHotkeysDeleteDlg dialog(listedSchemes(store_));
  const std::optional<QString> name = dialog.choose(window()->winId());
  if (!name || name->isEmpty()) return;
  const std::string doomed = name->toStdString();
  // When the current scheme is the one being deleted, the standard scheme is made current and
  // shown first, ignoring case as section names do.
  if (profile::NoCaseEqual()(doomed, store_.currentName())) {
    store_.makeCurrent(kStandardScheme);
    showScheme();
  }
  // The delete dialog refuses the standard scheme, so the switch above never targets the scheme
  // being removed.
  if (!store_.deleteScheme(doomed)) warnFileNotWritten(store_.filePath());
}

void COptionsHotkeysDlg::exportScheme() {
  const std::optional<QString> file =
      ui::pickSaveFile(QStringLiteral("Export Keyboard Scheme"), kSchemeFilter, QStringLiteral("ini"));
  if (!file) return;
  // The file holds this one scheme, in the scheme file's own form.
  QFile::remove(*file);
  const std::string path = file->toStdString();
  if (!writeHotkeyScheme(path, store_.currentName(), store_.currentTable())) warnFileNotWritten(path);
}

void COptionsHotkeysDlg::importScheme() {
  // Settled first because importing replaces the current table.
  if (!settleUnsaved()) return;
  const std::optional<QString> file =
      ui::pickOpenFile(QStringLiteral("Import Keyboard Scheme"), kSchemeFilter);
  if (!file) return;
  const std::string path = file->toStdString();
  QString name;
  // Only the first section that is not the factory copy, by exact comparison, is imported.
  for (const std::string& section : profile::sectionNames(path))
    if (section != kFactoryScheme) {
      name = qs(section);
      break;
    }
  if (name.isEmpty()) {
    ui::messageBox(QStringLiteral("The file \"%1\" holds no keyboard scheme.").arg(*file), ui::MB_OK);
    return;
  }
  // The section name must also pass the Save As rules, since it becomes a section of the scheme
  // file.
  if (const QString refusal = schemeNameRefusal(name); !refusal.isEmpty()) {
    ui::messageBox(refusal, ui::MB_OK);
    return;
  }
  const std::optional<QString> target = confirmedName(name);
  if (!target) return;
  // The table is read from the imported file under its own name, while saveUnder may use an
  // existing scheme's spelling.
  store_.setCurrentTable(readHotkeyScheme(path, name.toStdString()));
  saveUnder(*target);
  // showScheme clears modified_, so the mark left by saveUnder is restored afterwards: a failed
  // write still counts as unsaved.
  const bool unsaved = modified_;
  showScheme();
  modified_ = unsaved;
}

void COptionsHotkeysDlg::close() {
  // Ends with IDOK only after unsaved edits are settled; Cancel at the question keeps the dialog
  // open.
  if (settleUnsaved()) endDialog(ui::IDOK);
}

void COptionsHotkeysDlg::onCancel() {
  // Cancelling also asks first, then ends with IDCANCEL, so run() returns false.
  if (settleUnsaved()) endDialog(ui::IDCANCEL);
}

}  // namespace kvaux
