#pragma once
// The numeric entry field: an edit that accepts a number or an expression,
// shows numbers with the library's decimals count, and is read and written
// through the shared real exchanges.
#include <QLineEdit>

#include <optional>

namespace kvaux {

// Typing "=" replaces the text by its value ("%.*lf" with the decimals
// count) instead of inserting the character; text that is not a number is
// left as typed.
class CEqEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Texts of this many characters or more are never numbers.
inline constexpr int kMaxNumberText = 256;
// Values whose magnitude is below this are shown (and set) as 0.
inline constexpr double kZeroSnap = 1e-8;
// The text limit of a real field once its range is known.
inline constexpr int kRealFieldLimit = 254;

// The value of `text` (leading blanks and tabs skipped), or nothing.
std::optional<double> evaluateNumber(const QString& text);
// How a value is shown in a field: snapped to 0 below 1e-8, in the user's
// number format with the decimals count.
QString formatForField(double value);
// "%.*lf" with the decimals count: the format of range messages and "=".
QString formatPlain(double value);

// Loading: the member into the field (empty when `hasValue` says so); the
// text is set only when it differs, keeping caret and selection.
void exchangeRealLoad(QLineEdit* field, double value, const int* hasValue);
// Saving: the field into the member. An empty optional field clears the
// flag; text that is not a number reports "Enter a number." and fails.
bool exchangeRealSave(QLineEdit* field, double& value, int* hasValue);
// Saving: reports values outside [low, high] (adjusted by the shared range
// adjuster) and fails; otherwise limits the field's text length.
bool checkRealRange(QLineEdit* field, double value, double low, double high, bool saving);
// Outside an exchange (after a Default button, a unit change, a pick): as
// loading, and a member below 1e-8 in magnitude becomes exactly 0.
void setFieldFromReal(QLineEdit* field, double& value, const int* hasValue = nullptr);

}  // namespace kvaux
