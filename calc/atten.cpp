#include "calc/atten.h"

#include <cmath>

#include "calc/arithmetic.h"
#include "calc/messages.h"

namespace calc {

Outcome attenuationCorrected(FieldTexts fields, const NumberLocale& locale) {
    return runTrapped<Outcome>([&](Outcome& outcome) {
        const auto r =
            acceptedNumber(fields[0], locale, [](double x) { return x >= -1 && x <= 1; });
        if (!r) {
            return outcome.message(messages::kCorrelationMinusOneToOne);
        }
        const auto reliability = [](double x) { return x > 0 && x <= 1; };
        const auto first = acceptedNumber(fields[1], locale, reliability);
        if (!first) {
            return outcome.message(messages::kFirstMeasureReliability);
        }
        const auto second = acceptedNumber(fields[2], locale, reliability);
        if (!second) {
            return outcome.message(messages::kSecondMeasureReliability);
        }
        // The square root of each, so that two tiny reliabilities do not multiply to zero.
        const double corrected = detail::divide(*r, std::sqrt(*first) * std::sqrt(*second));
        const double shown = roundedToFourPlaces(corrected, Rounding::TowardZero);
        outcome.write(plainText(shown, locale), 0);
        // Judged by its 15 digits, as shown, so that 1.0000000000000002 from a last-bit error
        // does not warn, while 1.00004, shown as 1, does.
        const double digits15 = readNumber(plainText(corrected, {}), {});
        if (digits15 < -1 || digits15 > 1) {
            outcome.message(messages::kCorrectedBeyondOne);
        }
    });
}

}  // namespace calc
