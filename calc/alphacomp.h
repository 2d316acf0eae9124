#pragma once

#include "calc/fields.h"
#include "calc/outcome.h"

namespace calc {

// Feldt's (1969) test of two independent alphas: W = (1 - the smaller alpha) / (1 - the larger),
// referred to F with (n of the larger alpha's sample - 1) and (n of the other's - 1) degrees of
// freedom (equal alphas: the first sample's counts as the larger), p = min(1, 2 min(P(F <= W),
// P(F >= W))). W down to four decimals into result 0, the degrees of freedom as "40, 150" into
// result 1, p up to four decimals and never below 0.0001 into result 2. .78 with 41 respondents
// against .71 with 151: 1.3181, "40, 150", 0.2414.
Outcome alphasCompared(FieldTexts fields, const NumberLocale& locale);

}  // namespace calc
