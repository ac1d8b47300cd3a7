/*
 * Builds the small modal dialogs of the scheme commands, each a body above a right-aligned row of
 * an action button and Cancel. CSchemeChoiceDlg lists the names it is given and enables its action
 * only while a selected name passes the `allowed` test. The action ends the dialog with IDOK, and
 * choose() then returns that name. The open and delete dialogs differ only in that test and in the
 * open dialog's preselected row. CHotkeysSaveAs edits one name, checks it with schemeNameRefusal
 * on OK, and stays open until the name passes or the user cancels.
 */
#include "hotkeys/hotkey_scheme_dlgs.h"

#include <QListWidget>

#include "hotkeys/hotkey_store.h"
#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"

namespace kvaux {
namespace {

constexpr int kSchemeListId = 1401, kActionId = 1402, kNameId = 1403;

// No stock buttons, so the row from actionButtons holds the only action and Cancel buttons.
ui::Dialog::Options plainOptions() {
  ui::Dialog::Options o;
  o.buttons = ui::Dialog::Buttons::None;
  return o;
}

const QString kFactory = QString::fromLatin1(kFactoryScheme.data(), kFactoryScheme.size());
const QString kStandard = QString::fromLatin1(kStandardScheme.data(), kStandardScheme.size());

// Cancel goes through d.onCancel(), so a dialog that overrides it decides how cancelling ends.
void actionButtons(ui::Dialog& d, int actionId, const QString& action) {
  d.beginRow();
  d.stretch();
  d.button(actionId, action, true);
  d.button(ui::IDCANCEL, QStringLiteral("Cancel"));
  d.end();
  d.onClick(ui::IDCANCEL, [&d] { d.onCancel(); });
}

}  // namespace

// The factory name is checked first, without regard to case, so "kelvanedefault" gets the factory
// message. Any other name fails when it is empty, padded with blanks, starts with ';' or '[', or
// holds ']' or a line break; for example, " Work" fails because trimming changes it.
QString schemeNameRefusal(const QString& name) {
  if (name.compare(kFactory, Qt::CaseInsensitive) == 0)
    return QStringLiteral("\"%1\" is the factory keyboard scheme. Choose another name.").arg(kFactory);
  const bool unfit = name.isEmpty() || name.trimmed() != name || name.startsWith(QLatin1Char(';')) ||
                     name.startsWith(QLatin1Char('[')) || name.contains(QLatin1Char(']')) ||
                     name.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\r'));
  if (unfit)
    return QStringLiteral(
        "A keyboard scheme name cannot be empty, begin or end with a blank, begin with \";\" or \"[\", or "
        "contain \"]\".");
  return {};
}

// ---- Choosing a scheme -------------------------------------------------------

CSchemeChoiceDlg::CSchemeChoiceDlg(const QString& caption, const QString& action, QStringList schemes,
                                   std::function<bool(const QString&)> allowed)
    : ui::Dialog(caption, plainOptions()), schemes_(std::move(schemes)) {
  beginColumn();
  listBox(kSchemeListId, QStringLiteral("Available Schemes:"));
  end();
  widgetAs<QListWidget>(kSchemeListId)->addItems(schemes_);
  actionButtons(*this, kActionId, action);
  // Re-checked from the list selection, so no selection or a refused row keeps the action
  // disabled.
  control(kActionId)->enableIf([this, allowed] { return !selected().isEmpty() && allowed(selected()); });
  onClick(kActionId, [this] { endDialog(ui::IDOK); });
}

QString CSchemeChoiceDlg::selected() const {
  const QList<QListWidgetItem*> rows = widgetAs<QListWidget>(kSchemeListId)->selectedItems();
  return rows.isEmpty() ? QString() : rows.first()->text();
}

std::optional<QString> CSchemeChoiceDlg::choose(uintptr_t parentWindow) {
  // Any end but IDOK, such as Cancel, yields nothing.
  if (runModal(parentWindow) != ui::IDOK) return std::nullopt;
  return selected();
}

CHotkeysOpenDlg::CHotkeysOpenDlg(QStringList schemes, const QString& current)
    : CSchemeChoiceDlg(QStringLiteral("Open Keyboard Scheme"), QStringLiteral("Open"), std::move(schemes),
                       [](const QString&) { return true; }) {
  auto* list = widgetAs<QListWidget>(kSchemeListId);
  // The match is exact and case-sensitive; when the current name is not listed, no row starts
  // selected.
  const QList<QListWidgetItem*> rows = list->findItems(current, Qt::MatchExactly);
  if (!rows.isEmpty()) list->setCurrentItem(rows.first());
}

CHotkeysDeleteDlg::CHotkeysDeleteDlg(QStringList schemes)
    : CSchemeChoiceDlg(QStringLiteral("Delete Keyboard Scheme"), QStringLiteral("Delete"), std::move(schemes),
                       [](const QString& name) { return name.compare(kStandard, Qt::CaseInsensitive) != 0; }) {}

// ---- Naming a scheme ---------------------------------------------------------

CHotkeysSaveAs::CHotkeysSaveAs(const QString& name)
    : ui::Dialog(QStringLiteral("Keyboard Scheme Save As"), plainOptions()), name_(name) {
  edit(kNameId, QStringLiteral("Scheme Name:"), name_, {.limit = 259}).widget()->setMinimumWidth(240);
  actionButtons(*this, ui::IDOK, QStringLiteral("Save"));
  onClick(ui::IDOK, [this] { onOk(); });
}

void CHotkeysSaveAs::onOk() {
  // saveControls copies the field into name_; when it fails, the dialog stays open unchanged.
  if (!saveControls()) return;
  if (const QString refusal = schemeNameRefusal(name_); !refusal.isEmpty()) {
    ui::messageBox(refusal, ui::MB_OK | ui::MB_ICONEXCLAMATION);
    // Focus goes back to the name field so it can be corrected.
    focusControl(kNameId);
    return;
  }
  endDialog(ui::IDOK);
}

std::optional<QString> CHotkeysSaveAs::ask(uintptr_t parentWindow) {
  if (runModal(parentWindow) != ui::IDOK) return std::nullopt;
  return name_;
}

}  // namespace kvaux
