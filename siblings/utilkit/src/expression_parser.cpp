#include "expression_parser.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace util::detail {
namespace {

constexpr double kMmPerInch = 25.4;
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

double sind(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
double cosd(double degrees) { return std::cos(degrees * kRadiansPerDegree); }
double tand(double degrees) { return std::tan(degrees * kRadiansPerDegree); }
double asind(double x) { return std::asin(x) / kRadiansPerDegree; }
double acosd(double x) { return std::acos(x) / kRadiansPerDegree; }
double atand(double x) { return std::atan(x) / kRadiansPerDegree; }

double inchFromMm(double v) { return v / kMmPerInch; }
double inchFromCm(double v) { return v * 10.0 / kMmPerInch; }
double mmFromCm(double v) { return v * 10.0; }
double mmFromInch(double v) { return v * kMmPerInch; }
double unchanged(double v) { return v; }

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// muParser reads numbers with one decimal separator only. This reader takes
// the numbers written with a point, so a point is understood whatever the
// user's separator is; numbers without a point are left to muParser's own
// reader, which uses the user's separator.
int readPointNumber(const char* text, int* position, double* value) {
  const char* end = text;
  while (isDigit(*end)) ++end;
  const bool hasIntegerDigits = end != text;
  if (*end != '.') return 0;
  ++end;
  const char* fraction = end;
  while (isDigit(*end)) ++end;
  if (!hasIntegerDigits && end == fraction) return 0;
  if (*end == 'e' || *end == 'E') {
    const char* exponent = end + 1;
    if (*exponent == '+' || *exponent == '-') ++exponent;
    if (isDigit(*exponent)) {
      end = exponent;
      while (isDigit(*end)) ++end;
    }
  }
  const auto [last, error] = std::from_chars(text, end, *value);
  if (error != std::errc() || last != end) return 0;
  *position += static_cast<int>(end - text);
  return 1;
}

}  // namespace

ExpressionParser::ExpressionParser() {
  parser_.DefineConst("pi", std::numbers::pi);
  parser_.DefineFun("sind", sind);
  parser_.DefineFun("cosd", cosd);
  parser_.DefineFun("tand", tand);
  parser_.DefineFun("asind", asind);
  parser_.DefineFun("acosd", acosd);
  parser_.DefineFun("atand", atand);
  parser_.AddValIdent(readPointNumber);
  setMetric(false);
}

void ExpressionParser::setMetric(bool metric) {
  parser_.ClearPostfixOprt();
  parser_.DefinePostfixOprt("mm", metric ? unchanged : inchFromMm);
  parser_.DefinePostfixOprt("cm", metric ? mmFromCm : inchFromCm);
  parser_.DefinePostfixOprt("in", metric ? mmFromInch : unchanged);
}

std::optional<double> ExpressionParser::evaluate(const std::string& text, char decimalSeparator) {
  // muParser keeps its decimal separator in a process-wide locale; it is set
  // for this evaluation only and restored to muParser's default afterwards,
  // for any other user of muParser in the process.
  struct LocaleRestorer {
    mu::Parser& parser;
    ~LocaleRestorer() { parser.ResetLocale(); }
  } restorer{parser_};
  try {
    if (decimalSeparator == ',') {
      parser_.SetArgSep(';');
      parser_.SetDecSep(',');
    } else {
      parser_.SetDecSep(decimalSeparator);
      parser_.SetArgSep(',');
    }
    parser_.SetExpr(text);
    const double value = parser_.Eval();
    // muParser reads "1,5" as two expressions and yields the last; a text
    // holding more than one value is no number.
    if (parser_.GetNumResults() != 1) return std::nullopt;
    return value;
  } catch (const mu::Parser::exception_type&) {
    return std::nullopt;
  }
}

}  // namespace util::detail
