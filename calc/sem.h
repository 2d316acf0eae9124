#pragma once

#include "calc/fields.h"
#include "calc/outcome.h"

namespace calc {

// The standard error of measurement, sqrt(scale variance) x sqrt(1 - reliability), written up to
// four decimals into result 0; with an observed score X, the band X - z SEM (down) to X + z SEM
// (up) into results 1 and 2, z the normal quantile that leaves the level's tail beyond each end.
// Without a score the band's fields are emptied, so that no band of an earlier score stands
// beside a new SEM. Reliability .85, variance 100, score 50, 95 %: 3.873, 42.409 to 57.591.
Outcome measurementError(FieldTexts fields, const NumberLocale& locale);

}  // namespace calc
