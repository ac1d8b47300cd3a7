#pragma once

#include "utilkit/export.h"

// Adjusts the bounds that dialogs check a value against. Every bound is
// enforced as given, so both adjustments return their argument.
class UTILKIT_API CommonValueValidation {
 public:
  double GetMinValue(double minimum) const;
  double GetMaxValue(double maximum) const;
};

extern UTILKIT_API CommonValueValidation _gCommonValueValidation;
