#pragma once
// The platform's standard text conversions for dialog fields and the messages
// that go with them. A parse failure is reported with the stop icon, a value
// out of range with the warning icon.
#include <QString>

#include <optional>

namespace kvaux::ui {

// Optional blanks, sign, digits, optional blanks; nothing else, no overflow.
std::optional<int> parseInteger(const QString& text);
std::optional<unsigned> parseUnsigned(const QString& text);
// A plain number in C notation (no expressions), blanks around it allowed.
std::optional<double> parseReal(const QString& text);

namespace msg {
QString enterInteger();                          // "Enter an integer."
QString enterPositiveInteger();                  // "Enter a positive integer."
QString enterNumber();                           // "Enter a number."
QString integerRange(qint64 low, qint64 high);   // "Enter an integer between %1 and %2."
QString numberRange(const QString& low, const QString& high);  // "Enter a number between %1 and %2."
QString textTooLong(int limit);                  // "Enter no more than %1 characters."
}  // namespace msg

// Show the message for a field that could not be read (stop icon) or whose
// value is out of range (warning icon).
void reportParseFailure(const QString& message);
void reportRangeFailure(const QString& message);

// While one lives, the failures above are not shown.
class QuietReports {
 public:
  QuietReports();
  ~QuietReports();
  QuietReports(const QuietReports&) = delete;
  QuietReports& operator=(const QuietReports&) = delete;
};

}  // namespace kvaux::ui
