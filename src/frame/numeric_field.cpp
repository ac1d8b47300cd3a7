/*
 * Parses numbers typed into entry fields and shows values in them. evaluateNumber skips leading
 * blanks and tabs and hands the rest to the shared localized calculator, so expressions work as
 * well as plain numbers. formatForField and formatPlain both use the app's decimals count; only
 * the first uses the user's number format. The exchange functions move a value between a member
 * and a QLineEdit, with an optional int flag meaning "no value". Saving parses first and then
 * checks the range; loading sets the text only when it differs.
 */
#include "frame/numeric_field.h"

#include <utilkit/common_value_validation.h>
#include <utilkit/localized_text_to_double.h>

#include <QKeyEvent>

#include <algorithm>
#include <cmath>

#include "frame/app.h"
#include "platform/c_format.h"
#include "platform/ui/standard_exchange.h"

namespace kvaux {
namespace {

// For example, 5e-9 and -5e-9 both give 0.0, while 1e-8 itself is kept.
double snapped(double value) { return std::fabs(value) < kZeroSnap ? 0.0 : value; }

}  // namespace

std::optional<double> evaluateNumber(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && (text[start] == QLatin1Char(' ') || text[start] == QLatin1Char('\t'))) ++start;
  const QString rest = text.mid(start);
  // The length is counted after the blanks are skipped, so 256 or more remaining characters are
  // rejected before the calculator sees them.
  if (rest.size() >= kMaxNumberText) return std::nullopt;
  symbol_struct result{};
  // A nonzero return from calculate means the text was not a number.
  if (_gLocalizedDouble.calculate(rest.toUtf8().constData(), &result) != 0) return std::nullopt;
  return result.value;
}

QString formatForField(double value) {
  return QString::fromStdString(_gLocalizedDouble.formatDouble(snapped(value), theApp().decimals));
}

// The host may set any count; what is shown is bounded as the fields bound it.
QString formatPlain(double value) {
  const int decimals = std::clamp(theApp().decimals, 0, CLocalizedTextToDouble::kMaxDecimals);
  return QString::fromStdString(platform::formatC("%.*lf", decimals, value));
}

void CEqEdit::keyPressEvent(QKeyEvent* event) {
  if (event->text() != QLatin1String("=")) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // The key is consumed even when the text is empty or unparsable, so "=" is never inserted.
  event->accept();
  if (text().isEmpty()) return;
  std::optional<double> value = evaluateNumber(text());
  if (!value) return;
  const QString shown = formatPlain(snapped(*value));
  if (shown != text()) setText(shown);
}

void exchangeRealLoad(QLineEdit* field, double value, const int* hasValue) {
  const QString text = (hasValue && *hasValue == 0) ? QString() : formatForField(value);
  if (field->text() != text) field->setText(text);
}

bool exchangeRealSave(QLineEdit* field, double& value, int* hasValue) {
  const QString text = field->text();
  // An empty field clears the flag only when it is optional; a required empty field falls through
  // to parsing and is reported as not a number.
  if (text.isEmpty() && hasValue) {
    *hasValue = 0;
    return true;
  }
  std::optional<double> number = evaluateNumber(text);
  if (!number) {
    ui::reportParseFailure(ui::msg::enterNumber());
    return false;
  }
  value = *number;
  if (hasValue) *hasValue = 1;
  return true;
}

bool checkRealRange(QLineEdit* field, double value, double low, double high, bool saving) {
  const double adjustedLow = _gCommonValueValidation.GetMinValue(low);
  const double adjustedHigh = _gCommonValueValidation.GetMaxValue(high);
  if (saving && (value < adjustedLow || value > adjustedHigh)) {
    ui::reportRangeFailure(ui::msg::numberRange(formatPlain(adjustedLow), formatPlain(adjustedHigh)));
    return false;
  }
  // Setting the limit re-sets the text, which would drop the selection and
  // caret of a field the user is in.
  if (field->maxLength() != kRealFieldLimit) field->setMaxLength(kRealFieldLimit);
  return true;
}

void setFieldFromReal(QLineEdit* field, double& value, const int* hasValue) {
  // The member itself is snapped, so the stored value equals the 0 that is shown.
  value = snapped(value);
  exchangeRealLoad(field, value, hasValue);
}

}  // namespace kvaux
