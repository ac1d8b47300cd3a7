#pragma once

#include <muParser.h>

#include <optional>
#include <string>

namespace util::detail {

// An arithmetic expression evaluator over muParser, set up for lengths and
// angles as a CAD user types them: the locale's decimal separator (and a
// point), degree variants of the trigonometric functions, the constant pi,
// and the postfix units mm, cm and in converted to the current units.
class ExpressionParser {
 public:
  ExpressionParser();

  // The value of text, which may be infinite or NaN; nothing when the text
  // is not a number or a valid expression. Function arguments are separated
  // by ';' when decimalSeparator is ',' and by ',' otherwise.
  std::optional<double> evaluate(const std::string& text, char decimalSeparator);

  // Length units that the unit suffixes convert to: false inch, true metric.
  void setMetric(bool metric);

 private:
  mu::Parser parser_;
};

}  // namespace util::detail
