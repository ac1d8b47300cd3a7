/*
 * Parses field text into int, unsigned and double for dialog exchange, with fixed English prompts.
 * Failures are reported through the message box unless a QuietReports object is alive. Both
 * integer parsers use parseWhole, which needs the whole trimmed text to be a base-10 number that
 * fits in long long; the callers then narrow the range.
 */
#include "platform/ui/standard_exchange.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/ui/ids.h"
#include "platform/ui/message_box.h"

namespace kvaux::ui {
namespace {

std::optional<long long> parseWhole(const QString& text) {
  // Trimming leaves no trailing blank to fail the end check below.
  const QByteArray bytes = text.trimmed().toLatin1();
  if (bytes.isEmpty()) return std::nullopt;
  const char* begin = bytes.constData();
  char* end = nullptr;
  // errno is cleared so that ERANGE reflects this call only; "99999999999999999999" fails here.
  errno = 0;
  long long v = std::strtoll(begin, &end, 10);
  if (end == begin || *end != '\0' || errno == ERANGE) return std::nullopt;
  // strtoll accepts leading blanks only; "+" and "-" alone fail above.
  return v;
}

}  // namespace

std::optional<int> parseInteger(const QString& text) {
  auto v = parseWhole(text);
  if (!v || *v < INT_MIN || *v > INT_MAX) return std::nullopt;
  return static_cast<int>(*v);
}

std::optional<unsigned> parseUnsigned(const QString& text) {
  // parseWhole would accept "-1"; it is refused here so that no negative wraps into a large
  // unsigned.
  if (text.trimmed().startsWith(QLatin1Char('-'))) return std::nullopt;
  auto v = parseWhole(text);
  if (!v || *v > UINT_MAX) return std::nullopt;
  return static_cast<unsigned>(*v);
}

std::optional<double> parseReal(const QString& text) {
  // from_chars reads C notation whatever locale the host has set.
  QByteArray bytes = text.trimmed().toLatin1();
  // from_chars takes no leading plus sign, so one is dropped first.
  if (bytes.startsWith('+')) bytes.remove(0, 1);
  if (bytes.isEmpty()) return std::nullopt;
  double v = 0;
  const char* end = bytes.constData() + bytes.size();
  auto [ptr, ec] = std::from_chars(bytes.constData(), end, v);
  // ptr != end rejects trailing text such as "1.5x"; isfinite rejects "inf" and "nan", which
  // from_chars would otherwise read.
  if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
  return v;
}

namespace msg {
QString enterInteger() { return QStringLiteral("Enter an integer."); }
QString enterPositiveInteger() { return QStringLiteral("Enter a positive integer."); }
QString enterNumber() { return QStringLiteral("Enter a number."); }
QString integerRange(qint64 low, qint64 high) {
  return QStringLiteral("Enter an integer between %1 and %2.").arg(low).arg(high);
}
QString numberRange(const QString& low, const QString& high) {
  return QStringLiteral("Enter a number between %1 and %2.").arg(low, high);
}
QString textTooLong(int limit) { return QStringLiteral("Enter no more than %1 characters.").arg(limit); }
}  // namespace msg

namespace {
// A nesting count: each live QuietReports adds one, so reports are shown again only when the
// outermost one ends.
int quietDepth = 0;
}  // namespace

QuietReports::QuietReports() { ++quietDepth; }
QuietReports::~QuietReports() { --quietDepth; }

void reportParseFailure(const QString& message) {
  if (quietDepth == 0) messageBox(message, MB_OK | MB_ICONSTOP);
}
void reportRangeFailure(const QString& message) {
  if (quietDepth == 0) messageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace kvaux::ui
