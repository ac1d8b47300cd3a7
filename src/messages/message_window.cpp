#include "messages/message_window.h"

#include <QDialog>
#include <QPlainTextEdit>

#include "frame/strings.h"
#include "messages/library_icon.h"
#include "platform/ui/control_id.h"

namespace kvaux::messages {
namespace {

ui::Dialog::Options messageOptions() {
  ui::Dialog::Options o;
  o.raisePriority = false;
  return o;
}

}  // namespace

QString fromHostText(const char* text) {
  if (!text) return {};
  QString s = QString::fromUtf8(text);
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return s;
}

MessageWindow::MessageWindow(const QString& title, int buttonFlags, bool modeless, const char* helpTopic)
    : ui::Dialog(title, messageOptions()), modeless_(modeless), body_(new QPlainTextEdit) {
  body_->setReadOnly(true);
  ui::setControlId(body_, kBodyFieldId);
  setHelp({helpTopic, {}});
  window()->setWindowIcon(libraryIcon());
  applyButtonFlags(buttonFlags);
}

void MessageWindow::applyButtonFlags(int flags) {
  const bool yesNo = (flags & kYesNo) != 0;
  if (!(flags & kKeepOk)) {
    if (yesNo) setControlText(ui::IDOK, loadString(str::kYes));
    else setVisible(ui::IDOK, false);
  }
  if (!(flags & kKeepCancel)) {
    if (yesNo) setControlText(ui::IDCANCEL, loadString(str::kNo));
    else setVisible(ui::IDCANCEL, false);
  }
}

void MessageWindow::setBody(const QString& text) { body_->setPlainText(text); }

QString MessageWindow::body() const { return body_->toPlainText(); }

void MessageWindow::update(const QString& title, const QString& text) {
  setCaption(title);
  setBody(text);
}

void MessageWindow::onOk() { finish(true); }

void MessageWindow::onCancel() { finish(false); }

void MessageWindow::finish(bool ok) {
  endDialog(ok ? ui::IDOK : ui::IDCANCEL);
  if (modeless_ && finished_) finished_(ok);
}

}  // namespace kvaux::messages
