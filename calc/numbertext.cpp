#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "calc/failure.h"
#include "calc/numbers.h"

namespace calc {
namespace {

// A double as the 15 significant digits it is shown with: value = 0.digits x 10^(exponent + 1),
// digits without trailing zeros. Zero has the digits "0".
struct Digits15 {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Whole numbers below 10^15 are their own 15-digit text; they skip the general formatting, which
// matters for the table's column of item counts.
bool isSmallWholeNumber(double x) { return std::fabs(x) < 1e15 && x == std::trunc(x); }

std::string decimalDigits(std::uint64_t n) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
    return {buffer.data(), result.ptr};
}

// A number's significant digits and the decimal exponent of the first, as Digits15 keeps them.
Digits15 withoutTrailingZeros(bool negative, std::string digits, int exponent) {
    digits.erase(digits.find_last_not_of('0') + 1);
    return {negative, std::move(digits), exponent};
}

// |x| x 10^k, rounded to a whole number with ties to even, as printf rounds, where |x| is
// mantissa x 2^exponent2 and exponent2 is below zero: exact, since the product is at most 117
// bits for the k and x that digitsExactly asks for.
__extension__ using Wide = unsigned __int128;

std::uint64_t scaledAndRounded(std::uint64_t mantissa, int exponent2, int k) {
    Wide product = mantissa;
    for (int i = 0; i < k; ++i) {
        product *= 10;
    }
    const int shift = -exponent2;
    const Wide whole = product >> shift;
    const Wide rest = product - (whole << shift);
    const Wide half = Wide{1} << (shift - 1);
    const bool up = rest > half || (rest == half && (whole & 1) != 0);
    return static_cast<std::uint64_t>(whole) + (up ? 1 : 0);
}

// The 15 digits of a positive x from 10^-5 to 10^15 (every number a result or the table shows)
// by integer arithmetic: the 15 digits are x x 10^(14 - exponent) rounded, between 10^14 and
// 10^15. Many times quicker than printf, which in the browser made up most of the time taken to
// list the full table. Nothing for an x outside that range.
std::optional<Digits15> digitsExactly(double x) {
    constexpr std::uint64_t kLeast = 100'000'000'000'000;  // 10^14
    if (!(x >= 1e-5 && x < 1e15)) {
        return std::nullopt;
    }
    int exponent2 = 0;
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(std::frexp(x, &exponent2), 53));
    // x is at least 2^(exponent2 - 1), so its decimal exponent is this or one more; rounding
    // may also carry into a 16th digit.
    int exponent = static_cast<int>(std::floor((exponent2 - 1) * 0.30102999566398120));
    exponent2 -= 53;
    for (;;) {
        if (exponent < -5 || exponent > 14) {
            return std::nullopt;
        }
        const std::uint64_t digits = scaledAndRounded(mantissa, exponent2, 14 - exponent);
        if (digits >= 10 * kLeast) {
            ++exponent;
        } else if (digits < kLeast) {
            --exponent;
        } else {
            return withoutTrailingZeros(false, decimalDigits(digits), exponent);
        }
    }
}

Digits15 toDigits15(double x) {
    if (x == 0) {  // also -0, which is shown as plain zero
        return {false, "0", 0};
    }
    const bool negative = x < 0;
    if (isSmallWholeNumber(x)) {
        std::string digits = decimalDigits(static_cast<std::uint64_t>(std::fabs(x)));
        const auto exponent = static_cast<int>(digits.size()) - 1;
        return withoutTrailingZeros(negative, std::move(digits), exponent);
    }
    if (std::optional<Digits15> exact = digitsExactly(std::fabs(x))) {
        exact->negative = negative;
        return *exact;
    }
    // printf rounds correctly on every toolchain Mirtavo is built with; the separator it writes
    // is the C locale's, which the toolkit may have set to the user's, so only the digits are
    // taken from its "d.dddddddddddddde+XX".
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.14e", std::fabs(x));
    const std::string_view text(buffer.data());
    const auto e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return withoutTrailingZeros(negative, std::move(digits),
                                std::stoi(std::string(text.substr(e + 1))));
}

bool needsExponentForm(const Digits15& d) { return d.exponent >= 15 || d.exponent < -4; }

// 1E+15, 1.5E-05: the mantissa as the positional form would write it, and at least two exponent
// digits.
std::string exponentForm(const Digits15& d, const std::string& separator) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += separator + d.digits.substr(1);
    }
    const int magnitude = std::abs(d.exponent);
    text += d.exponent < 0 ? "E-" : "E+";
    text += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    return text;
}

// The digits with the separator in place; a magnitude below 1 gets `zeroBeforeSeparator` in
// front ("0" in plain text, nothing in signed text).
std::string positionalForm(const Digits15& d, const std::string& separator,
                           const std::string& zeroBeforeSeparator) {
    if (d.exponent < 0) {
        return zeroBeforeSeparator + separator + std::string(-d.exponent - 1, '0') + d.digits;
    }
    const auto wholeDigits = static_cast<std::size_t>(d.exponent) + 1;
    if (d.digits.size() <= wholeDigits) {
        return d.digits + std::string(wholeDigits - d.digits.size(), '0');
    }
    return d.digits.substr(0, wholeDigits) + separator + d.digits.substr(wholeDigits);
}

// Adds one to a string of decimal digits, growing it when the carry runs off the front.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

double roundedToFourPlaces(double x, Rounding rounding) {
    const Digits15 d = toDigits15(x);
    // The digits down to the fourth decimal; digits15 has no trailing zeros, so a digit cut off
    // is one that is not zero.
    const int kept = d.exponent + 5;
    const bool cut = kept < static_cast<int>(d.digits.size());
    std::string digits = kept > 0 ? d.digits.substr(0, static_cast<std::size_t>(kept)) : "";
    if (!cut) {
        digits.resize(static_cast<std::size_t>(kept), '0');
    }
    const bool awayFromZero = cut && ((rounding == Rounding::Up && !d.negative) ||
                                      (rounding == Rounding::Down && d.negative));
    if (awayFromZero) {
        incrementDigits(digits);
    }
    if (digits.empty()) {
        return 0;
    }
    const std::string text = digits + "e-4";
    const double magnitude = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(magnitude)) {
        throw Failure("result beyond the range of a double");
    }
    return d.negative ? -magnitude : magnitude;
}

std::string plainText(double x, const NumberLocale& locale) {
    const Digits15 d = toDigits15(x);
    const std::string sign = d.negative ? "-" : "";
    if (needsExponentForm(d)) {
        return sign + exponentForm(d, locale.decimalSeparator);
    }
    return sign + positionalForm(d, locale.decimalSeparator, "0");
}

std::string signedText(double x) {
    const Digits15 d = toDigits15(x);
    const std::string sign = d.negative ? "-" : " ";
    if (needsExponentForm(d)) {
        return sign + exponentForm(d, ".");
    }
    return sign + positionalForm(d, ".", "");
}

std::string fourPlaceText(double x) {
    const Digits15 d = toDigits15(x);
    // All digits of the 15-digit text down to the fifth decimal, with the point four places from
    // the end of `rounded` once the fifth decimal is taken off.
    const int wholeDigits = std::max(d.exponent + 1, 0);
    std::string all = std::string(std::max(-(d.exponent + 1), 0), '0') + d.digits;
    all.resize(static_cast<std::size_t>(wholeDigits) + 5, '0');
    std::string rounded = all.substr(0, all.size() - 1);
    if (all.back() >= '5') {
        incrementDigits(rounded);
    }
    std::string whole = rounded.substr(0, rounded.size() - 4);
    whole.erase(0, whole.find_first_not_of('0'));
    const std::string decimals = rounded.substr(rounded.size() - 4);
    const bool isZero = whole.empty() && decimals == "0000";
    return (d.negative && !isZero ? "-" : "") + whole + "." + decimals;
}

}  // namespace calc
