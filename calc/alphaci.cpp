/*
 * Computes the confidence interval for coefficient alpha. Each field is read and checked in turn,
 * the first one that fails ends the run with its message, and only when all four pass are both
 * limits written.
 */
#include "calc/alphaci.h"

#include "calc/arithmetic.h"
#include "calc/distributions.h"
#include "calc/messages.h"

namespace calc {

Outcome alphaConfidenceInterval(FieldTexts fields, const NumberLocale& locale) {
    return runTrapped<Outcome>([&](Outcome& outcome) {
        const auto alpha = acceptedNumber(fields[0], locale, [](double a) { return a < 1; });
        if (!alpha) {
            return outcome.message(messages::kAlphaBelowOne);
        }
        const auto items = acceptedCount(fields[1], locale, 2, 32767);
        if (!items) {
            return outcome.message(messages::kItemsFromTwo);
        }
        const auto respondents = acceptedCount(fields[2], locale, 2, 1e9);
        if (!respondents) {
            return outcome.message(messages::kRespondentsFromTwo);
        }
        const auto level = acceptedLevel(fields[3], locale);
        if (!level) {
            return outcome.message(messages::kLevelPercent);
        }
        // The degrees of freedom are n - 1 and (n - 1)(k - 1): with 200 respondents and 12 items,
        // 199 and 199 × 11 = 2189.
        const double df1 = *respondents - 1;
        const double df2 = df1 * (*items - 1);
        const double tail = tailBeyond(*level);
        const double spread = 1 - *alpha;
        const double lower = 1 - detail::finite(spread * fUpperQuantile(tail, df1, df2));
        const double upper = 1 - detail::finite(spread * fQuantile(tail, df1, df2));
        // The lower limit is rounded down and the upper up, so the interval shown is never
        // narrower than the one computed.
        outcome.write(plainText(roundedToFourPlaces(lower, Rounding::Down), locale), 0);
        outcome.write(plainText(roundedToFourPlaces(upper, Rounding::Up), locale), 1);
    });
}

}  // namespace calc
