#pragma once

#include "calc/fields.h"
#include "calc/outcome.h"

namespace calc {

// Feldt, Woodruff and Salih's (1987) interval for coefficient alpha, from alpha, the number of
// items k, the number of respondents n and the confidence level in percent: with F_p the
// p-quantile of F with n - 1 and (n - 1)(k - 1) degrees of freedom and g the tail beyond each
// limit, lower = 1 - (1 - alpha) F_(1 - g) and upper = 1 - (1 - alpha) F_g, written outward to
// four decimals into results 0 and 1. Alpha .85, 12 items, 200 respondents, 95 %: 0.8173 to
// 0.879.
Outcome alphaConfidenceInterval(FieldTexts fields, const NumberLocale& locale);

}  // namespace calc
