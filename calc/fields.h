#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/numbers.h"

// How the windows of more computations read their fields: each field answers anything it does
// not accept (empty, not a number, out of its range) with a message of its own, so a reading
// either gives the number or nothing.
namespace calc {

// A window's field texts in its order of inputs.
using FieldTexts = std::span<const std::string>;

// The field's number where it is one and `accepted` holds for it.
template <class Accepted>
std::optional<double> acceptedNumber(std::string_view text, const NumberLocale& locale,
                                     Accepted accepted) {
    const std::optional<double> x = numberIn(text, locale);
    return x && accepted(*x) ? x : std::nullopt;
}

// A count: a whole number from least to most, however written ("20", "20.0", "2e1"); a
// fraction ("6.5") is refused, never rounded.
inline std::optional<double> acceptedCount(std::string_view text, const NumberLocale& locale,
                                           double least, double most) {
    return acceptedNumber(text, locale, [=](double x) {
        return x >= least && x <= most && x == static_cast<double>(static_cast<long long>(x));
    });
}

// A confidence level in percent, above 0 and below 100.
inline std::optional<double> acceptedLevel(std::string_view text, const NumberLocale& locale) {
    return acceptedNumber(text, locale, [](double level) { return level > 0 && level < 100; });
}

// The probability beyond each limit of an interval at the level: 95 % leaves .025 on each side.
inline double tailBeyond(double level) { return (100 - level) / 200; }

}  // namespace calc
