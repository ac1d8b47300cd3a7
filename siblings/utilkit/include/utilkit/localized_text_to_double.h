#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "utilkit/export.h"

// Result of an evaluation: type 2 means the value is a whole number that was
// written as one (see CLocalizedTextToDouble::calculate), any other type a
// real number. The value is always held as a double.
struct symbol_struct {
  int type;
  double value;
};

// Converts between text in the user's number format and doubles.
//
// The user's format is the decimal separator of the C library's LC_NUMERIC
// locale (localeconv()), read at every call. A Qt application sets that
// locale from the user's environment when it starts, so inside the host it
// is the desktop's number format; a process that never calls setlocale gets
// the "C" format with a point.
class UTILKIT_API CLocalizedTextToDouble {
 public:
  static constexpr int kIntegerType = 2;
  static constexpr int kRealType = 1;

  static constexpr int kOk = 0;
  static constexpr int kInvalidExpression = 1;  // not a number nor an expression
  static constexpr int kNotFinite = 2;          // 1/0, sqrt(-1), overflow

  // Numbers are formatted with at most this many decimals.
  static constexpr int kMaxDecimals = 100;

  CLocalizedTextToDouble();
  ~CLocalizedTextToDouble();
  CLocalizedTextToDouble(const CLocalizedTextToDouble&) = delete;
  CLocalizedTextToDouble& operator=(const CLocalizedTextToDouble&) = delete;

  // Evaluates a number or an arithmetic expression and returns kOk with the
  // result filled in, or another code with the result untouched.
  //
  // Grammar (muParser): numbers with the user's decimal separator, and a
  // point accepted as well; + - * / ^, parentheses, unary minus; the
  // functions sin cos tan asin acos atan (radians) and sind cosd tand asind
  // acosd atand (degrees), sinh cosh tanh, sqrt abs exp ln (natural) log
  // (natural) log10 log2 sign rint min max sum avg atan2; the constant pi.
  // Arguments are separated by ',' or, where the decimal separator is ',',
  // by ';'. The postfix units mm, cm and in convert a length to the current
  // units (setMetric). A result that is not finite is refused.
  //
  // The type is kIntegerType when the value is whole, fits in 32 bits and the
  // text holds no decimal separator and no exponent; kRealType otherwise.
  int calculate(const char* text, symbol_struct* result);

  // Writes value with the given number of decimals (0 to kMaxDecimals) and
  // the user's decimal separator. Returns false, leaving out empty, when the
  // text does not fit in outSize bytes including the terminating zero.
  bool formatDouble(char* out, size_t outSize, double value, int decimals) const;
  std::string formatDouble(double value, int decimals) const;

  // Current length units for the unit suffixes: false inch, true metric.
  void setMetric(bool metric);
  bool isMetric() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

extern UTILKIT_API CLocalizedTextToDouble _gLocalizedDouble;
