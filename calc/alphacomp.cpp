/*
 * Tests whether two alphas differ. Once all four fields pass, the larger alpha is put first and W
 * = (1 - smaller) / (1 - larger) is taken. A two-sided p comes from the F distribution, with each
 * sample's respondents minus one as its degrees of freedom. The results are W, the two degrees of
 * freedom, and p.
 */
#include "calc/alphacomp.h"

#include <algorithm>
#include <utility>

#include "calc/arithmetic.h"
#include "calc/distributions.h"
#include "calc/messages.h"

namespace calc {
namespace {

struct Sample {
    double alpha;
    double respondents;
};

// A p value is shown as at least 0.0001, however small, a tail too small for a double included.
constexpr double kLeastShownP = 0.0001;

}  // namespace

Outcome alphasCompared(FieldTexts fields, const NumberLocale& locale) {
    return runTrapped<Outcome>([&](Outcome& outcome) {
        const auto belowOne = [](double a) { return a < 1; };
        const auto alpha1 = acceptedNumber(fields[0], locale, belowOne);
        if (!alpha1) {
            return outcome.message(messages::kFirstAlphaBelowOne);
        }
        const auto n1 = acceptedCount(fields[1], locale, 2, 1e9);
        if (!n1) {
            return outcome.message(messages::kFirstRespondents);
        }
        const auto alpha2 = acceptedNumber(fields[2], locale, belowOne);
        if (!alpha2) {
            return outcome.message(messages::kSecondAlphaBelowOne);
        }
        const auto n2 = acceptedCount(fields[3], locale, 2, 1e9);
        if (!n2) {
            return outcome.message(messages::kSecondRespondents);
        }
        Sample larger{*alpha1, *n1};
        Sample smaller{*alpha2, *n2};
        // Ordering makes W at least 1, whichever sample was typed first. With equal alphas the
        // typed order stands.
        if (smaller.alpha > larger.alpha) {
            std::swap(larger, smaller);
        }
        // With the help's example, .78 with 41 respondents and .71 with 151, W = .29 / .22 ≈
        // 1.3182, shown rounded down as 1.3181, with 40 and 150 degrees of freedom.
        const double w = detail::divide(1 - smaller.alpha, 1 - larger.alpha);
        const double df1 = larger.respondents - 1;
        const double df2 = smaller.respondents - 1;
        const double p =
            std::min(1.0, 2 * std::min(fLowerTail(w, df1, df2), fUpperTail(w, df1, df2)));
        outcome.write(plainText(roundedToFourPlaces(w, Rounding::Down), locale), 0);
        outcome.write(plainText(df1, locale) + ", " + plainText(df2, locale), 1);
        outcome.write(
            plainText(std::max(roundedToFourPlaces(p, Rounding::Up), kLeastShownP), locale), 2);
    });
}

}  // namespace calc
