#include "messages/message_window.h"

#include <QDialog>
#include <QPlainTextEdit>

#include <algorithm>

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

// The text as the field shows it: lines joined by line separators into
// paragraphs of up to kShownParagraph characters, and a longer line cut into
// paragraphs after the last blank of each stretch (or at the stretch's end).
// The field lays out a paragraph whole when it shows any of it, and builds
// one block per paragraph.
QString shownText(const QString& text) {
  constexpr qsizetype limit = MessageWindow::kShownParagraph;
  QString out;
  out.reserve(text.size() + text.size() / limit + 1);
  qsizetype paragraph = -1;  // length of the open paragraph; -1 before the first
  const auto append = [&](QStringView line) {
    if (paragraph >= 0) {
      const bool fits = paragraph + 1 + line.size() <= limit;
      out += fits ? QChar(QChar::LineSeparator) : QChar(QLatin1Char('\n'));
      paragraph = fits ? paragraph + 1 : 0;
    }
    out += line;
    paragraph = std::max<qsizetype>(paragraph, 0) + line.size();
  };
  const QStringView all(text);
  qsizetype start = 0;
  for (;;) {
    const qsizetype newline = text.indexOf(QLatin1Char('\n'), start);
    const qsizetype end = newline < 0 ? text.size() : newline;
    while (end - start > limit) {
      const qsizetype blank = all.mid(start, limit).lastIndexOf(QLatin1Char(' '));
      const qsizetype cut = start + (blank > 0 ? blank + 1 : limit);
      append(all.mid(start, cut - start));
      start = cut;
    }
    append(all.mid(start, end - start));
    if (newline < 0) return out;
    start = newline + 1;
  }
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

void MessageWindow::setBody(const QString& text) {
  text_ = text;
  body_->setPlainText(shownText(text));
}

QString MessageWindow::body() const { return text_; }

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
