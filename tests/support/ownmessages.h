#pragma once

// What each computation window may say and write, checked from the outside: the fuzz targets and
// the soak test hold every outcome against these, so that a message or a result the program has
// no business producing is caught wherever it comes from.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/failure.h"
#include "calc/messages.h"
#include "calc/numbers.h"

namespace check {

namespace detail {

inline std::optional<double> numberIn(std::string_view text) {
    try {
        return calc::readNumber(text, {});
    } catch (const calc::Failure&) {
        return std::nullopt;
    }
}

inline bool isWhole(std::optional<double> x, double atLeast) {
    return x && std::floor(*x) == *x && *x >= atLeast;
}

// Splits "For an inter-item correlation is <r>, there must be <limit>" off the front of text.
struct LimitStatement {
    double r = 0;
    double limit = 0;
    std::string_view rest;
};

inline std::optional<LimitStatement> limitStatement(std::string_view text) {
    constexpr std::string_view opening = "For an inter-item correlation is ";
    constexpr std::string_view middle = ", there must be ";
    constexpr std::string_view closing = " or fewer items";
    if (!text.starts_with(opening)) {
        return std::nullopt;
    }
    text.remove_prefix(opening.size());
    const std::size_t comma = text.find(middle);
    const std::size_t orFewer = text.find(closing);
    if (comma == std::string_view::npos || orFewer == std::string_view::npos || orFewer < comma) {
        return std::nullopt;
    }
    const auto r = numberIn(text.substr(0, comma));
    const auto limit =
        numberIn(text.substr(comma + middle.size(), orFewer - comma - middle.size()));
    // A negative r allows at most floor(-1 / r - 1) items, which is never negative.
    if (!r || *r < -1 || *r >= 0 || !isWhole(limit, 0)) {
        return std::nullopt;
    }
    return LimitStatement{*r, *limit, text.substr(orFewer + closing.size())};
}

}  // namespace detail

// "For an inter-item correlation is -.2, there must be  4 or fewer items."
inline bool isLimitMessage(std::string_view text) {
    const auto statement = detail::limitStatement(text);
    return statement && statement->rest == ".";
}

// The limit message carried on to a whole count above the limit.
inline bool isLimitExceededMessage(std::string_view text) {
    const auto statement = detail::limitStatement(text);
    constexpr std::string_view therefore = ", therefore, ";
    constexpr std::string_view invalid = " is an invalid calculation.";
    if (!statement || !statement->rest.starts_with(therefore) ||
        !statement->rest.ends_with(invalid)) {
        return false;
    }
    std::string_view count = statement->rest;
    count.remove_prefix(therefore.size());
    count.remove_suffix(invalid.size());
    const auto items = detail::numberIn(count);
    // In 15 digits a count just above a limit of 1E+15 or more can read the same as the limit.
    return detail::isWhole(items, 0) && *items >= statement->limit;
}

// What a window may say, by its name: its fixed messages and the composed ones it may build.
struct WindowMessages {
    std::string_view window;
    std::vector<std::string_view> fixed;
    std::vector<bool (*)(std::string_view)> composed;
};

// Every computation window's messages: a new window is a new row.
inline const std::vector<WindowMessages>& windowMessages() {
    namespace m = calc::messages;
    // clang-format off
    static const std::vector<WindowMessages> table{
        {"frmAlpha", {m::kErrorTrap, m::kItemsPositive, m::kVariancesPositive}, {}},
        {"frmSbalpha", {m::kErrorTrap, m::kItemsPositive, m::kEnterCorrelation,
                        m::kCorrelationRange}, {&isLimitMessage}},
        {"frmRfromal", {m::kErrorTrap, m::kItemsPositive, m::kEnterAlpha, m::kAlphaRange,
                        m::kNegativeAlpha}, {}},
        {"frmItemneed", {m::kErrorTrap, m::kEnterCorrelation, m::kZeroCorrelation,
                         m::kCorrelationRange, m::kEnterDesiredReliability,
                         m::kDesiredReliabilityRange}, {&isLimitMessage, &isLimitExceededMessage}},
        {"frmGraph", {m::kErrorTrap, m::kEnterGraphCorrelation, m::kGraphCorrelationRange,
                      m::kEnterLowerNumber, m::kEnterUpperNumber, m::kLowerAtLeastOne,
                      m::kUpperAboveLower}, {}},
        {"frmAlphaci", {m::kErrorTrap, m::kAlphaBelowOne, m::kItemsFromTwo,
                        m::kRespondentsFromTwo, m::kLevelPercent}, {}},
        {"frmSem", {m::kErrorTrap, m::kReliabilityZeroToOne, m::kScaleVarianceAboveZero,
                    m::kObservedScore, m::kLevelPercent}, {}},
        {"frmRespneed", {m::kErrorTrap, m::kExpectedAlphaBelowOne, m::kItemsFromTwo, m::kWidth,
                         m::kLevelPercent, m::kNoRespondents}, {}},
        {"frmAlphacomp", {m::kErrorTrap, m::kFirstAlphaBelowOne, m::kFirstRespondents,
                          m::kSecondAlphaBelowOne, m::kSecondRespondents}, {}},
        {"frmAtten", {m::kErrorTrap, m::kCorrelationMinusOneToOne, m::kFirstMeasureReliability,
                      m::kSecondMeasureReliability, m::kCorrectedBeyondOne}, {}},
    };
    // clang-format on
    return table;
}

// Whether a message box with this text belongs to the named window.
inline bool isOwnMessage(std::string_view window, std::string_view text) {
    for (const WindowMessages& own : windowMessages()) {
        if (own.window == window) {
            return std::find(own.fixed.begin(), own.fixed.end(), text) != own.fixed.end() ||
                   std::any_of(own.composed.begin(), own.composed.end(),
                               [text](auto composed) { return composed(text); });
        }
    }
    return false;
}

// Whether a result field's text is a number as the program writes one: it reads back under the
// locale and is already in its own plain text form, and, written positionally, it has at most
// four decimals (results are rounded to four places before they are written).
inline bool isWrittenResult(std::string_view text, const calc::NumberLocale& locale) {
    double value = 0;
    try {
        value = calc::readNumber(text, locale);
    } catch (const calc::Failure&) {
        return false;
    }
    if (calc::plainText(value, locale) != text) {
        return false;
    }
    const std::size_t separator = text.find(locale.decimalSeparator);
    const bool positional = text.find('E') == std::string_view::npos;
    return !positional || separator == std::string_view::npos ||
           text.size() - separator - locale.decimalSeparator.size() <= 4;
}

}  // namespace check
