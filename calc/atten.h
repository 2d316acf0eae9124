#pragma once

#include "calc/fields.h"
#include "calc/outcome.h"

namespace calc {

// Spearman's (1904) correction for attenuation: r / sqrt(reliability 1 x reliability 2), toward
// zero to four decimals into result 0; a corrected r beyond -1 to 1 is written as computed, and
// a warning follows. .3, .8, .8: 0.375 (0.37499999999999994 as a double, .375 in 15 digits).
Outcome attenuationCorrected(FieldTexts fields, const NumberLocale& locale);

}  // namespace calc
