/*
 * Checks four field texts in order (reliability, scale variance, optional observed score, level)
 * and returns at the first refusal; when all pass it writes the SEM and, given a score, both band
 * limits, all under the error trap.
 */
#include "calc/sem.h"

#include <cmath>

#include "calc/arithmetic.h"
#include "calc/distributions.h"
#include "calc/messages.h"

namespace calc {

Outcome measurementError(FieldTexts fields, const NumberLocale& locale) {
    return runTrapped<Outcome>([&](Outcome& outcome) {
        const auto reliability =
            acceptedNumber(fields[0], locale, [](double r) { return r >= 0 && r <= 1; });
        if (!reliability) {
            return outcome.message(messages::kReliabilityZeroToOne);
        }
        const auto variance = acceptedNumber(fields[1], locale, [](double v) { return v > 0; });
        if (!variance) {
            return outcome.message(messages::kScaleVarianceAboveZero);
        }
        // An empty score field means no band, but any other text must read as a number, so a lone
        // space is refused rather than taken as empty.
        const bool withScore = !fields[2].empty();
        const auto score = numberIn(fields[2], locale);
        if (withScore && !score) {
            return outcome.message(messages::kObservedScore);
        }
        // The level is checked even without a score, when there is no band to use it.
        const auto level = acceptedLevel(fields[3], locale);
        if (!level) {
            return outcome.message(messages::kLevelPercent);
        }
        const double sem = std::sqrt(*variance) * std::sqrt(1 - *reliability);
        outcome.write(plainText(roundedToFourPlaces(sem, Rounding::Up), locale), 0);
        if (!withScore) {
            outcome.write("", 1);
            outcome.write("", 2);
            return;
        }
        const double reach = detail::finite(normalUpperQuantile(tailBeyond(*level)) * sem);
        const double lower = detail::finite(*score - reach);
        const double upper = detail::finite(*score + reach);
        // The lower limit rounds down and the upper up, so the shown band never lies inside the
        // unrounded one: 42.40909 shows as 42.409.
        outcome.write(plainText(roundedToFourPlaces(lower, Rounding::Down), locale), 1);
        outcome.write(plainText(roundedToFourPlaces(upper, Rounding::Up), locale), 2);
    });
}

}  // namespace calc
