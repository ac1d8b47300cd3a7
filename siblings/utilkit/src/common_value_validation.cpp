/*
 * Provides the shared bound adjuster; both bounds are returned unchanged.
 */
#include "utilkit/common_value_validation.h"

CommonValueValidation _gCommonValueValidation;

double CommonValueValidation::GetMinValue(double minimum) const { return minimum; }

double CommonValueValidation::GetMaxValue(double maximum) const { return maximum; }
