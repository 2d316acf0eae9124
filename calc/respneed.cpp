#include "calc/respneed.h"

#include "calc/distributions.h"
#include "calc/messages.h"

namespace calc {
namespace {

constexpr double kMostRespondents = 1e9;

// Whether n respondents give an interval no wider than the width: upper - lower is
// (1 - alpha)(F_(1 - g) - F_g), so it is when the upper tail beyond F_g + width / (1 - alpha) is
// at most g. One quantile and one tail rather than two quantiles: for hundreds of millions of
// respondents the F quantile of the upper limit alone takes as long as the whole search.
bool narrowEnough(double respondents, double items, double relativeWidth, double tail) {
    const double df1 = respondents - 1;
    const double df2 = df1 * (items - 1);
    return fUpperTail(fQuantile(tail, df1, df2) + relativeWidth, df1, df2) <= tail;
}

}  // namespace

Outcome respondentsNeeded(FieldTexts fields, const NumberLocale& locale) {
    return runTrapped<Outcome>([&](Outcome& outcome) {
        const auto alpha = acceptedNumber(fields[0], locale, [](double a) { return a < 1; });
        if (!alpha) {
            return outcome.message(messages::kExpectedAlphaBelowOne);
        }
        const auto items = acceptedCount(fields[1], locale, 2, 32767);
        if (!items) {
            return outcome.message(messages::kItemsFromTwo);
        }
        const auto width = acceptedNumber(fields[2], locale,
                                          [&](double w) { return w > 0 && *alpha + w / 2 < 1; });
        if (!width) {
            return outcome.message(messages::kWidth);
        }
        const auto level = acceptedLevel(fields[3], locale);
        if (!level) {
            return outcome.message(messages::kLevelPercent);
        }
        const double relativeWidth = *width / (1 - *alpha);
        const double tail = tailBeyond(*level);
        const auto narrow = [&](double n) { return narrowEnough(n, *items, relativeWidth, tail); };
        if (!narrow(kMostRespondents)) {
            return outcome.message(messages::kNoRespondents);
        }
        // The width falls as n grows: halve the range [fewest too few, most enough].
        double tooFew = 1;
        double enough = kMostRespondents;
        while (enough - tooFew > 1) {
            const double middle =
                tooFew + static_cast<double>(static_cast<long long>((enough - tooFew) / 2));
            (narrow(middle) ? enough : tooFew) = middle;
        }
        outcome.write(plainText(enough, locale), 0);
    });
}

}  // namespace calc
