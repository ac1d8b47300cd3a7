/*
 * Builds the save-changes question as two rows, a warning icon with the question text and then
 * three buttons, where each click stores its answer and closes the dialog. ask() presets cancel
 * before running modally, and only answer() changes it, so any close that bypasses the buttons
 * returns cancel.
 */
#include "messages/save_discard_dlg.h"

#include <QApplication>
#include <QStyle>

#include "frame/strings.h"

namespace kvaux::messages {
namespace {

ui::Dialog::Options questionOptions() {
  ui::Dialog::Options o;
  o.buttons = ui::Dialog::Buttons::None;
  return o;
}

QString question(const QString& name) {
  QString text = loadString(str::kSaveChangesQuestion);
  // Only the first "%s" is replaced, both of its characters. A text without one is shown
  // unchanged.
  const qsizetype at = text.indexOf(QStringLiteral("%s"));
  if (at >= 0) text.replace(at, 2, name);
  return text;
}

}  // namespace

CSaveDiscardDlg::CSaveDiscardDlg(const QString& name) : ui::Dialog(loadString(str::kTitleKelvane), questionOptions()) {
  beginRow();
  icon(kIconId, QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning));
  label(kTextId, question(name));
  end();
  beginRow();
  button(kDiscardId, QStringLiteral("&Discard Changes"), true);
  button(kSaveId, QStringLiteral("&Save Changes"));
  button(kCancelId, QStringLiteral("&Cancel"));
  end();
  onClick(kDiscardId, [this] { answer(kDiscard); });
  onClick(kSaveId, [this] { answer(kSave); });
  onClick(kCancelId, [this] { answer(kCancel); });
}

void CSaveDiscardDlg::answer(Answer a) {
  answer_ = a;
  // The dialog ends with IDOK whichever button was pressed. The choice reaches the caller only
  // through answer_ in ask().
  endDialog(ui::IDOK);
}

int CSaveDiscardDlg::ask(uintptr_t parentWindow) {
  // Reset on every call, so a reused dialog never returns the previous run's answer.
  answer_ = kCancel;
  runModal(parentWindow);
  return answer_;
}

}  // namespace kvaux::messages
