#include "platform/ui/spin_field.h"

#include <QLineEdit>

#include <algorithm>

#include "platform/ui/standard_exchange.h"

namespace kvaux::ui {

SpinField::SpinField(int low, int high, QWidget* parent) : QAbstractSpinBox(parent), low_(low), high_(high) {
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setKeyboardTracking(true);
}

int SpinField::current() const { return parseInteger(lineEdit()->text()).value_or(low_); }

void SpinField::stepBy(int steps) {
  const long long next = std::clamp<long long>(static_cast<long long>(current()) + steps, low_, high_);
  lineEdit()->setText(QString::number(next));
  lineEdit()->selectAll();
}

QValidator::State SpinField::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled SpinField::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  const int v = current();
  StepEnabled e = StepNone;
  if (v < high_) e |= StepUpEnabled;
  if (v > low_) e |= StepDownEnabled;
  return e;
}

}  // namespace kvaux::ui
