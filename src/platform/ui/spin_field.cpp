/*
 * An integer field on QAbstractSpinBox that keeps no value of its own: the text is the value, read
 * with parseInteger. A step reads the text, clamps it to the range and writes it back. Validation
 * accepts any text, and the step buttons are enabled by comparing the parsed value with the range.
 */
#include "platform/ui/spin_field.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>

#include <algorithm>

#include "platform/ui/standard_exchange.h"

namespace kvaux::ui {

SpinField::SpinField(int low, int high, QWidget* parent) : QAbstractSpinBox(parent), low_(low), high_(high) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
  // Named for anyone who checks that the field is wide enough (the gallery).
  const QString lowText = QString::number(low), highText = QString::number(high);
  // The longer decimal text of the two bounds, so -1000 is chosen over 50.
  setProperty("widestText", lowText.size() > highText.size() ? lowText : highText);
}

// Text that cannot be read counts as the low bound, so stepping from it starts there.
int SpinField::current() const { return parseInteger(lineEdit()->text()).value_or(low_); }

void SpinField::stepBy(int steps) {
  // Summing in long long cannot overflow an int; text "7" stepped by 5 in range 0..10 gives 12,
  // clamped to 10.
  const long long next = std::clamp<long long>(static_cast<long long>(current()) + steps, low_, high_);
  lineEdit()->setText(QString::number(next));
  lineEdit()->selectAll();
}

// Every text is acceptable, so typing is never blocked.
QValidator::State SpinField::validate(QString&, int&) const { return QValidator::Acceptable; }

QSize SpinField::sizeHint() const {
  ensurePolished();
  const QFontMetrics fm = fontMetrics();
  int text = 0;
  // The width of the wider of the two bounds, each with a trailing space.
  for (int v : {low_, high_}) text = std::max(text, fm.horizontalAdvance(QString::number(v) + QLatin1Char(' ')));
  QStyleOptionSpinBox option;
  initStyleOption(&option);
  const QSize contents(text + 2 /* the cursor */, lineEdit()->sizeHint().height());
  return style()->sizeFromContents(QStyle::CT_SpinBox, &option, contents, this);
}

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  const int v = current();
  StepEnabled e = StepNone;
  if (v < high_) e |= StepUpEnabled;
  if (v > low_) e |= StepDownEnabled;
  return e;
}

}  // namespace kvaux::ui
