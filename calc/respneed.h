#pragma once

#include "calc/fields.h"
#include "calc/outcome.h"

namespace calc {

// The fewest respondents n (from 2) for which the interval of alphaConfidenceInterval at the
// expected alpha, k items and the level is no wider than the width (upper - lower, unrounded),
// written into result 0; where no n up to 1000000000 is enough, a message says so. Expected alpha
// .85, 5 items, width .1, 95 %: 89 (88 give a width of .1004).
Outcome respondentsNeeded(FieldTexts fields, const NumberLocale& locale);

}  // namespace calc
