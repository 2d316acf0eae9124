/*
 * Pins down how user text becomes a number and how numbers become text. readNumber accepts a
 * signed decimal with an optional exponent under a locale's separator, readItemCount and
 * readRangeBound turn such text into a signed 16-bit count by rounding half to even or by
 * flooring, and floorToFourPlaces rounds downward to four decimals. plainText, signedText and
 * fourPlaceText write values back in three formats. Most checks are parameterised suites whose
 * cases are small traced examples, kPoint is passed unless a test is about the separator, and
 * every refusal is expected as a thrown Failure.
 */
#include "calc/numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "calc/failure.h"

namespace calc {
namespace {

// Locales differ only in the decimal separator text, and every reading and plain-text call below
// is given one explicitly.
const NumberLocale kPoint{"."};
const NumberLocale kComma{","};

// One input text and the double it must read as, compared with EXPECT_DOUBLE_EQ so that a few
// units of last-place rounding are tolerated.
struct ReadCase {
    const char* text;
    double value;
};

class ReadsNumber : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsNumber, AsTheUserMeantIt) {
    EXPECT_DOUBLE_EQ(readNumber(GetParam().text, kPoint), GetParam().value);
}

// A sign, surrounding blanks or a tab, a missing digit on either side of the point, leading zeros
// and an exponent are all allowed, and an exponent too small for a double reads as 0 rather than
// failing.
INSTANTIATE_TEST_SUITE_P(Number, ReadsNumber,
                         testing::Values(ReadCase{"6", 6}, ReadCase{"4.5", 4.5},
                                         ReadCase{".15", 0.15}, ReadCase{"-.2", -0.2},
                                         ReadCase{"-.20", -0.2}, ReadCase{"+3", 3},
                                         ReadCase{"  2.4  ", 2.4}, ReadCase{"\t7", 7},
                                         ReadCase{"5.", 5}, ReadCase{"1e3", 1000},
                                         ReadCase{"1E-2", 0.01}, ReadCase{"-2.5e+1", -25},
                                         ReadCase{"0.0", 0}, ReadCase{"007", 7},
                                         ReadCase{"1e-400", 0}, ReadCase{"1.7e308", 1.7e308}));

class RefusesNumber : public testing::TestWithParam<const char*> {};

TEST_P(RefusesNumber, AsFailure) { EXPECT_THROW(readNumber(GetParam(), kPoint), Failure); }

// Refused are empty or blank text, anything beyond digits around one point and one exponent,
// infinities, NaN, hex, a value past the double range such as 1e400, inner blanks, and a trailing
// newline even though a leading tab is accepted.
INSTANTIATE_TEST_SUITE_P(Number, RefusesNumber,
                         testing::Values("", " ", "   ", "abc", "1,5", "1.2.3", "inf", "-inf",
                                         "nan", "1e", "e5", ".", "-", "+", "1e400", "-1e400",
                                         "0x10", "1 2", "- 5", "5-", "1..2", "1e+", "1.5.", "12abc",
                                         "1e5.5",
                                         "\xc2\xa0"
                                         "1",
                                         "1\n"));

// Under a comma locale the point still serves as a separator, but only one separator may appear,
// so grouped text like 1.000,5 is refused rather than read as a thousand.
TEST(Number, AcceptsTheLocaleSeparatorBesideThePoint) {
    EXPECT_DOUBLE_EQ(readNumber("1,5", kComma), 1.5);
    EXPECT_DOUBLE_EQ(readNumber("1.5", kComma), 1.5);
    EXPECT_DOUBLE_EQ(readNumber(",25", kComma), 0.25);
    EXPECT_THROW(readNumber("1,5,0", kComma), Failure);
    EXPECT_THROW(readNumber("1.000,5", kComma), Failure);
}

// A mebibyte pasted into a field is read like any other text, in one pass.
TEST(Number, ReadsAMebibyteOfTextByTheSameRules) {
    // Each string is 1048576 characters long, and the nines alone overflow a double, so they are
    // refused.
    const std::string digits(1 << 20, '9');
    const std::string zeros(1 << 20, '0');
    EXPECT_THROW(readNumber(digits, kPoint), Failure);
    EXPECT_THROW(readNumber(std::string(1 << 20, ' '), kPoint), Failure);
    EXPECT_THROW(readNumber(digits + "x", kPoint), Failure);
    // The gap between 0.999... with a mebibyte of nines and 1 is 1e-1048576, far under half an
    // ulp, so it rounds to exactly 1.
    EXPECT_DOUBLE_EQ(readNumber("0." + digits, kPoint), 1);
    EXPECT_DOUBLE_EQ(readNumber(zeros + "25", kPoint), 25);
    // The 5 sits 1048577 places after the point, so the value is 5e-1048577 x 10^1048578 = 50,
    // although each part alone is far outside the double range.
    EXPECT_DOUBLE_EQ(readNumber("." + zeros + "5e1048578", kPoint), 50);
    // A huge negative exponent underflows to 0, while the same huge positive exponent overflows
    // and is refused.
    EXPECT_DOUBLE_EQ(readNumber("1e-" + digits, kPoint), 0);
    EXPECT_THROW(readNumber("1e" + digits, kPoint), Failure);
}

// 1 + 2^-53 lies halfway between 1 and the next double: exactly it rounds to the even 1, and any
// digit beyond it that is not zero, however far out, tips it up.
TEST(Number, RoundsByEveryDigitHoweverFarOut) {
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    const std::string farOut(1000, '0');
    // EXPECT_EQ is used here, not EXPECT_DOUBLE_EQ, because the two candidates differ by one ulp
    // and DOUBLE_EQ would accept either of them.
    EXPECT_EQ(readNumber(halfway + farOut, kPoint), 1.0);
    EXPECT_EQ(readNumber(halfway + farOut + "1", kPoint), std::nextafter(1.0, 2.0));
}

TEST(Number, ReadsAMultiByteLocaleSeparator) {
    const NumberLocale arabic{"\xd9\xab"};  // U+066B ARABIC DECIMAL SEPARATOR
    EXPECT_DOUBLE_EQ(readNumber("1\xd9\xab"
                                "5",
                                arabic),
                     1.5);
}

struct CountCase {
    const char* text;
    int count;
};

class ItemCount : public testing::TestWithParam<CountCase> {};

TEST_P(ItemCount, RoundsHalvesToEven) {
    EXPECT_EQ(readItemCount(GetParam().text, kPoint), GetParam().count);
}

// Ties go to the even count, so -32768.5 rounds to -32768 and stays in range, while 2.5001 is past
// the half and gives 3 and -0.4 gives 0.
INSTANTIATE_TEST_SUITE_P(Count, ItemCount,
                         testing::Values(CountCase{"2.5", 2}, CountCase{"3.5", 4},
                                         CountCase{"0.5", 0}, CountCase{"1.5", 2},
                                         CountCase{"-2.5", -2}, CountCase{"-3.5", -4},
                                         CountCase{"2.4999", 2}, CountCase{"2.5001", 3},
                                         CountCase{"6", 6}, CountCase{"32767", 32767},
                                         CountCase{"32767.4", 32767}, CountCase{"-32768", -32768},
                                         CountCase{"-32768.5", -32768}, CountCase{"-0.4", 0}));

// 32767.5 ties to the even 32768 and -32768.6 rounds to -32769, so both leave the signed 16-bit
// range and fail just like unreadable text.
TEST(ItemCount, FailsOutside16Bits) {
    for (const char* text :
         {"32767.5", "32768", "40000", "-32768.6", "-32769", "1e10", "abc", " "}) {
        EXPECT_THROW(readItemCount(text, kPoint), Failure) << text;
    }
}

struct BoundCase {
    const char* text;
    int bound;
};

class RangeBound : public testing::TestWithParam<BoundCase> {};

TEST_P(RangeBound, IsTheFloor) {
    EXPECT_EQ(readRangeBound(GetParam().text, kPoint), GetParam().bound);
}

// Bounds are floored instead of rounded, so -0.5 becomes -1 and 32767.9 is still 32767.
INSTANTIATE_TEST_SUITE_P(Bound, RangeBound,
                         testing::Values(BoundCase{"2.9", 2}, BoundCase{"0.5", 0},
                                         BoundCase{"-0.5", -1}, BoundCase{"0.9", 0},
                                         BoundCase{"3.7", 3}, BoundCase{"32767.9", 32767},
                                         BoundCase{"-32768", -32768}));

// -32768.1 floors to -32769, one below the range, so it fails even though -32768 itself is
// accepted.
TEST(RangeBound, FailsOutside16Bits) {
    for (const char* text : {"32768", "40000", "-32768.1", "abc"}) {
        EXPECT_THROW(readRangeBound(text, kPoint), Failure) << text;
    }
}

struct FloorCase {
    double value;
    double floored;
};

class FloorToFourPlaces : public testing::TestWithParam<FloorCase> {};

TEST_P(FloorToFourPlaces, RoundsDown) {
    EXPECT_EQ(floorToFourPlaces(GetParam().value), GetParam().floored);
}

// Flooring goes toward minus infinity, so -0.12345 becomes -0.1235, 0.5600000000000001 lands on
// 0.56 and -2.0000000000000004 on -2.0001: the tiny excess is not rounded away before flooring.
INSTANTIATE_TEST_SUITE_P(
    Floor, FloorToFourPlaces,
    testing::Values(FloorCase{0.56789, 0.5678}, FloorCase{-0.12345, -0.1235},
                    FloorCase{0.5600000000000001, 0.56}, FloorCase{-2.0000000000000004, -2.0001},
                    // 0.57 x 10000 is 5699.999999999999 in doubles, just under a whole number.
                    FloorCase{0.57, 0.5699}, FloorCase{0.5526315789473685, 0.5526},
                    FloorCase{-0.07142857142857142, -0.0715}, FloorCase{1, 1}, FloorCase{0, 0},
                    FloorCase{-4, -4}));

// Both inputs times 10000 lie beyond the largest double, and the call fails rather than returning
// an infinity.
TEST(FloorToFourPlaces, FailsBeyondTheRangeOfADouble) {
    EXPECT_THROW(floorToFourPlaces(1e305), Failure);
    EXPECT_THROW(floorToFourPlaces(-std::numeric_limits<double>::max()), Failure);
}

struct TextCase {
    double value;
    const char* text;
};

class PlainText : public testing::TestWithParam<TextCase> {};

TEST_P(PlainText, ShowsUpTo15Digits) {
    EXPECT_EQ(plainText(GetParam().value, kPoint), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Text, PlainText,
    testing::Values(TextCase{0.56, "0.56"}, TextCase{-4, "-4"}, TextCase{0, "0"},
                    TextCase{-0.0, "0"}, TextCase{0.8333, "0.8333"}, TextCase{-0.0715, "-0.0715"},
                    TextCase{16, "16"}, TextCase{989901, "989901"}, TextCase{-2.0001, "-2.0001"},
                    TextCase{0.1 + 0.2, "0.3"}, TextCase{2.0 / 3, "0.666666666666667"},
                    TextCase{123456789012345, "123456789012345"}, TextCase{1e15, "1E+15"},
                    TextCase{999999999999999.9, "1E+15"}, TextCase{1.5e20, "1.5E+20"},
                    TextCase{1e100, "1E+100"}, TextCase{0.0001, "0.0001"},
                    TextCase{0.00001, "1E-05"}, TextCase{-1.5e-7, "-1.5E-07"},
                    TextCase{1e-300, "1E-300"}, TextCase{100, "100"}));

// The C library's 15 significant digits, rounded exactly with ties to even, are the oracle for
// every magnitude the program shows positionally or just beyond: random doubles, and dyadic
// fractions whose 16th digit is often an exact 5.
TEST(PlainText, RoundsAsTheCLibraryDoes) {
    // The seed is fixed, so the same 200000 values come up on every run and any failure can be
    // reproduced.
    std::mt19937_64 random(15);
    const auto expected = [](double x) {
        std::array<char, 40> text{};
        std::snprintf(text.data(), text.size(), "%.15G", x);
        return std::string(text.data());
    };
    for (int i = 0; i < 200000; ++i) {
        // Decimal magnitudes run from 1e-6 to 1e14, so both the E form and the positional form are
        // exercised.
        const double magnitude = std::pow(10.0, static_cast<int>(random() % 21) - 6);
        // The odd branch shifts away 14 of the 64 bits, leaving a 50-bit integer, and scales it by
        // up to 2^-59, giving exact binary fractions whose decimal expansions end in 5.
        const double x = i % 2 == 0
                             ? magnitude * std::uniform_real_distribution<double>(1, 10)(random)
                             : std::ldexp(static_cast<double>(random() >> 14), -(i % 60));
        // Every third value is negated, so negatives are drawn from both kinds of value.
        const double value = i % 3 == 0 ? -x : x;
        // ASSERT stops the loop at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(plainText(value, kPoint), expected(value)) << value;
    }
}

// The separator also replaces the point in the E form, and whole numbers show no separator at all.
TEST(PlainText, UsesTheLocaleSeparator) {
    EXPECT_EQ(plainText(0.56, kComma), "0,56");
    EXPECT_EQ(plainText(-1.5e-5, kComma), "-1,5E-05");
    EXPECT_EQ(plainText(16, kComma), "16");
}

class SignedText : public testing::TestWithParam<TextCase> {};

TEST_P(SignedText, PutsABlankForThePlusSign) {
    EXPECT_EQ(signedText(GetParam().value), GetParam().text);
}

// signedText takes no locale, drops the zero before the point and puts a blank where a plus sign
// would go, also for 0 and -0.0; 6/13 keeps 15 significant digits.
INSTANTIATE_TEST_SUITE_P(Text, SignedText,
                         testing::Values(TextCase{0.15, " .15"}, TextCase{-0.2, "-.2"},
                                         TextCase{6, " 6"}, TextCase{0, " 0"}, TextCase{-0.0, " 0"},
                                         TextCase{-1, "-1"}, TextCase{4, " 4"},
                                         TextCase{32767, " 32767"},
                                         TextCase{6.0 / 13, " .461538461538462"},
                                         TextCase{1e15, " 1E+15"}, TextCase{-1.5e-5, "-1.5E-05"},
                                         TextCase{12.5, " 12.5"}));

class FourPlaceText : public testing::TestWithParam<TextCase> {};

TEST_P(FourPlaceText, RoundsThe15DigitTextHalfUp) {
    EXPECT_EQ(fourPlaceText(GetParam().value), GetParam().text);
}

// Rounding works on the 15-digit text, not on the double, half up to four places; the leading zero
// is dropped, -0.00001 prints as .0000 with no sign, and 0.99995 carries to 1.0000 and 9.99996 to
// 10.0000.
INSTANTIATE_TEST_SUITE_P(
    Text, FourPlaceText,
    testing::Values(TextCase{0.3, ".3000"}, TextCase{6.0 / 13, ".4615"}, TextCase{0.5625, ".5625"},
                    TextCase{0, ".0000"}, TextCase{1, "1.0000"}, TextCase{0.99995, "1.0000"},
                    TextCase{0.99994999, ".9999"}, TextCase{0.00005, ".0001"},
                    TextCase{0.00001, ".0000"},
                    // The double nearest 0.46155 lies below it; its 15-digit text does not.
                    TextCase{0.46155, ".4616"}, TextCase{12.34565, "12.3457"},
                    TextCase{-0.5, "-.5000"}, TextCase{-0.00001, ".0000"},
                    TextCase{9.99996, "10.0000"}));

}  // namespace
}  // namespace calc
