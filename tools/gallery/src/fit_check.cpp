/*
 * Finds cramped controls: crampedControls walks every descendant of the window that is visible
 * within it and hands each label, drop-down list, spin field or plain line edit to a checker for
 * its type. Each checker measures what the control must show with its font and style, compares it
 * with the current width (height for wrapped labels) and appends one line formatted by `line` when
 * it does not fit. Fields are named by their buddy label, found by nameOf, or by their own text.
 */
#include "gallery/fit_check.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QVariant>

#include <algorithm>

namespace kvaux::gallery {
namespace {

// For example line("field", "12", 40, 30) gives: field "12": needs 40 px, has 30.
QString line(const char* kind, const QString& text, int needed, int has) {
  return QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(QLatin1String(kind), text).arg(needed).arg(has);
}

// The text a control is known by: its label's, or its own.
QString nameOf(const QWidget* w, const QString& own) {
  // Searches every label of the window for one whose buddy is w and drops the '&' of its mnemonic,
  // so "&Degree:" reads "Degree:".
  for (const QLabel* label : w->window()->findChildren<QLabel*>())
    if (label->buddy() == w) return label->text().remove(QLatin1Char('&'));
  return own;
}

void checkLabel(const QLabel* label, QStringList& out) {
  // Empty and rich-text labels are skipped.
  if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return;
  if (label->wordWrap()) {
    // A wrapped label can always fit its width, so it is checked in height at its current width
    // instead, with " high" added.
    const int needed = label->heightForWidth(label->width());
    if (needed > label->height()) out << line("label", label->text(), needed, label->height()) + QStringLiteral(" high");
    return;
  }
  const int needed = label->sizeHint().width();
  if (needed > label->width()) out << line("label", label->text(), needed, label->width());
}

void checkCombo(const QComboBox* box, QStringList& out) {
  const QFontMetrics fm(box->font());
  int widest = 0;
  QString longest;
  for (int i = 0; i < box->count(); ++i) {
    int width = fm.boundingRect(box->itemText(i)).width();  // as the box measures its choices
    // An item with an icon needs the icon width plus 4 more pixels.
    if (!box->itemIcon(i).isNull()) width += box->iconSize().width() + 4;
    if (width > widest) {
      widest = width;
      longest = box->itemText(i);
    }
  }
  // Lists with no choices, or only empty ones, are skipped.
  if (widest == 0) return;
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = box->isEditable();
  option.frame = box->hasFrame();
  // The style's size for an empty content of one text line gives the frame, arrow and margins, to
  // which the widest choice is added.
  const QSize chrome = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, fm.height()), box);
  const int needed = chrome.width() + widest;
  if (needed > box->width()) out << line("drop-down list", nameOf(box, longest), needed, box->width());
}

// The widest value a spin field's range allows, as the field names it in
// its "widestText" property (Qt's own spin boxes size for their range).
void checkSpin(const QAbstractSpinBox* spin, QStringList& out) {
  // Starts from the size hint; if the field names its widest value, that text plus a space and 2
  // pixels is wrapped by the style, and the larger width wins.
  int needed = spin->sizeHint().width();
  const QString widest = spin->property("widestText").toString();
  if (!widest.isEmpty()) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.buttonSymbols = spin->buttonSymbols();
    option.frame = spin->hasFrame();
    const QFontMetrics fm(spin->font());
    const QSize contents(fm.horizontalAdvance(widest + QLatin1Char(' ')) + 2, fm.height());
    needed = std::max(needed, spin->style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, spin).width());
  }
  if (needed > spin->width()) out << line("spin field", nameOf(spin, spin->text()), needed, spin->width());
}

void checkEdit(const QLineEdit* edit, QStringList& out) {
  // Empty fields and fields that hide their text are skipped.
  if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) return;
  const QMargins text = edit->textMargins();
  // The room for text is the contents rectangle less the text margins.
  const QRect room = edit->contentsRect().marginsRemoved(text);
  // The line edit keeps two pixels each side of its text and one for the cursor.
  const int needed = QFontMetrics(edit->font()).horizontalAdvance(edit->text()) + 2 * 2 + 1;
  if (needed > room.width())
    out << line("field", nameOf(edit, edit->text()), needed + edit->width() - room.width(), edit->width());
}

}  // namespace

QStringList crampedControls(const QWidget* window) {
  QStringList out;
  // findChildren is recursive, so controls nested in group boxes or pages are checked too.
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<const QLabel*>(w))
      checkLabel(label, out);
    else if (auto* box = qobject_cast<const QComboBox*>(w))
      checkCombo(box, out);
    else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
      checkSpin(spin, out);
    else if (auto* edit = qobject_cast<const QLineEdit*>(w); edit && !qobject_cast<const QComboBox*>(edit->parentWidget()))
      checkEdit(edit, out);
  }
  return out;
}

}  // namespace kvaux::gallery
