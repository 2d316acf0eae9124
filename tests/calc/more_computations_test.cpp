// The five computations of more windows, each a table of fields and the steps they must give.
// Figures come from the design's published examples and from R (psychometric's alpha.CI,
// SE.Meas and CI.obs, psych's alpha.ci and correct.cor, and qf, pf and qnorm for the rest),
// rounded by hand the way each figure is shown.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "calc/alphaci.h"
#include "calc/alphacomp.h"
#include "calc/atten.h"
#include "calc/failure.h"
#include "calc/messages.h"
#include "calc/respneed.h"
#include "calc/sem.h"
#include "steps.h"
#include "tests/support/ownmessages.h"

namespace calc {
namespace {

using Steps = std::vector<Step>;
using Compute = Outcome (*)(FieldTexts, const NumberLocale&);
namespace m = messages;

// One table row: a name shown when the case fails, the computation, its field texts in window
// order, and the exact steps it must give.
struct Case {
    const char* what;
    Compute compute;
    std::vector<std::string> fields;
    Steps steps;
};

// Googletest finds this PrintTo by argument lookup and prints a failing parameter by its name
// rather than by its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

// The fixture holds no state; each Case runs as a test of its own.
class MoreComputations : public testing::TestWithParam<Case> {};

// Every case runs under the point locale and compares the whole list of steps, so kind, field,
// text and order must all match; a refusal case expects that one message and nothing after it.
TEST_P(MoreComputations, GiveTheirFiguresOrTheFirstRefusal) {
    EXPECT_EQ(GetParam().compute(GetParam().fields, {"."}).steps, GetParam().steps);
}

// Each text written into the result of its place: results({"0.8173", "0.879"}).
Steps results(std::initializer_list<std::string> texts) {
    // Each write's field is the number of steps before it, so the i-th text goes to result i.
    Steps steps;
    for (const std::string& text : texts) {
        steps.push_back(writes(text, static_cast<int>(steps.size())));
    }
    return steps;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    ConfidenceInterval, MoreComputations,
    testing::Values(
        Case{"published", &alphaConfidenceInterval, {".85", "12", "200", "95"}, results({"0.8173", "0.879"})},
        Case{"R .7 5 30", &alphaConfidenceInterval, {".7", "5", "30", "95"}, results({"0.4887", "0.8412"})},
        Case{"R .9 20 1000 99", &alphaConfidenceInterval, {".9", "20", "1000", "99"}, results({"0.8877", "0.9115"})},
        Case{"R .6 3 50 90", &alphaConfidenceInterval, {".6", "3", "50", "90"}, results({"0.4068", "0.7389"})},
        Case{"R negative alpha", &alphaConfidenceInterval, {"-.2", "4", "25", "95"}, results({"-1.2089", "0.4167"})},
        Case{"R .95 40 100 80", &alphaConfidenceInterval, {".95", "40", "100", "80"}, results({"0.9405", "0.959"})},
        Case{"R two of each", &alphaConfidenceInterval, {".5", "2", "2", "95"}, results({"-322.8946", "0.9993"})},
        // R's qf loses digits with so many degrees of freedom (its 1.00878 has pf .9685); these
        // limits' F quantiles have R's pf .025 and .975 to eleven places.
        Case{"R's pf, many respondents", &alphaConfidenceInterval, {".8", "10", "100000", "95"}, results({"0.7981", "0.8019"})},
        Case{"whole numbers however written", &alphaConfidenceInterval, {".85", "1.2e1", "200.0", "95"}, results({"0.8173", "0.879"})},
        Case{"alpha 1", &alphaConfidenceInterval, {"1", "12", "200", "95"}, {shows(m::kAlphaBelowOne)}},
        Case{"all empty", &alphaConfidenceInterval, {"", "", "", ""}, {shows(m::kAlphaBelowOne)}},
        Case{"alpha a word", &alphaConfidenceInterval, {"abc", "", "", ""}, {shows(m::kAlphaBelowOne)}},
        Case{"alpha blank", &alphaConfidenceInterval, {" ", "12", "200", "95"}, {shows(m::kAlphaBelowOne)}},
        Case{"alpha inf", &alphaConfidenceInterval, {"-inf", "12", "200", "95"}, {shows(m::kAlphaBelowOne)}},
        Case{"one item", &alphaConfidenceInterval, {".85", "1", "200", "95"}, {shows(m::kItemsFromTwo)}},
        Case{"fractional items", &alphaConfidenceInterval, {".85", "6.5", "", ""}, {shows(m::kItemsFromTwo)}},
        Case{"items beyond 16 bits", &alphaConfidenceInterval, {".85", "32768", "200", "95"}, {shows(m::kItemsFromTwo)}},
        Case{"one respondent", &alphaConfidenceInterval, {".85", "12", "1", "95"}, {shows(m::kRespondentsFromTwo)}},
        Case{"too many respondents", &alphaConfidenceInterval, {".85", "12", "1000000001", "95"}, {shows(m::kRespondentsFromTwo)}},
        Case{"level 100", &alphaConfidenceInterval, {".85", "12", "200", "100"}, {shows(m::kLevelPercent)}},
        Case{"level 0", &alphaConfidenceInterval, {".85", "12", "200", "0"}, {shows(m::kLevelPercent)}},
        Case{"level empty", &alphaConfidenceInterval, {".85", "12", "200", ""}, {shows(m::kLevelPercent)}}));

// Published case traced: sqrt(100) x sqrt(.15) = 3.87298 shows as 3.873; z for 95 % is 1.95996,
// reach 7.59091, so 50 - 7.59091 = 42.40909 shows down as 42.409 and 57.59091 up as 57.591. A
// blank score counts as a score, and the level is refused even with no score.
INSTANTIATE_TEST_SUITE_P(
    MeasurementError, MoreComputations,
    testing::Values(
        Case{"published", &measurementError, {".85", "100", "50", "95"}, results({"3.873", "42.409", "57.591"})},
        Case{"R .9 225 100 99", &measurementError, {".9", "225", "100", "99"}, results({"4.7435", "87.7817", "112.2183"})},
        Case{"R .7 16 20 68", &measurementError, {".7", "16", "20", "68"}, results({"2.1909", "17.8212", "22.1788"})},
        Case{"R reliability 0", &measurementError, {"0", "4", "10", "95"}, results({"2", "6.08", "13.92"})},
        Case{"R reliability 1", &measurementError, {"1", "100", "50", "95"}, results({"0", "50", "50"})},
        Case{"R tiny variance", &measurementError, {".5", "1e-6", "0", "99.999"}, results({"0.0008", "-0.0032", "0.0032"})},
        Case{"no score empties the band", &measurementError, {".85", "100", "", "95"}, results({"3.873", "", ""})},
        Case{"reliability above 1", &measurementError, {"1.1", "100", "50", "95"}, {shows(m::kReliabilityZeroToOne)}},
        Case{"reliability below 0", &measurementError, {"-.1", "100", "50", "95"}, {shows(m::kReliabilityZeroToOne)}},
        Case{"variance 0", &measurementError, {".85", "0", "50", "95"}, {shows(m::kScaleVarianceAboveZero)}},
        Case{"score a word", &measurementError, {".85", "100", "abc", "95"}, {shows(m::kObservedScore)}},
        Case{"score blank is not empty", &measurementError, {".85", "100", " ", "95"}, {shows(m::kObservedScore)}},
        Case{"level checked without a score", &measurementError, {".85", "100", "", "100"}, {shows(m::kLevelPercent)}}));

// Each answer is one write into result 0. Alpha .85 plus half of width .4 gives 1.05, at least 1,
// so that width is refused; a width of .00001 is not reached even by 1000000000 respondents.
INSTANTIATE_TEST_SUITE_P(
    RespondentsNeeded, MoreComputations,
    testing::Values(
        Case{"published", &respondentsNeeded, {".85", "5", ".1", "95"}, {writes("89")}},
        Case{"R .7 10 .2 95", &respondentsNeeded, {".7", "10", ".2", "95"}, {writes("79")}},
        Case{"R .9 20 .05 99, 5e-6 inside", &respondentsNeeded, {".9", "20", ".05", "99"}, {writes("225")}},
        Case{"R .8 2 .3 90", &respondentsNeeded, {".8", "2", ".3", "90"}, {writes("25")}},
        Case{"too narrow", &respondentsNeeded, {".85", "12", ".00001", "95"}, {shows(m::kNoRespondents)}},
        Case{"alpha 1", &respondentsNeeded, {"1", "5", ".1", "95"}, {shows(m::kExpectedAlphaBelowOne)}},
        Case{"one item", &respondentsNeeded, {".85", "1", ".1", "95"}, {shows(m::kItemsFromTwo)}},
        Case{"width 0", &respondentsNeeded, {".85", "5", "0", "95"}, {shows(m::kWidth)}},
        Case{"half the width reaches 1", &respondentsNeeded, {".85", "5", ".4", "95"}, {shows(m::kWidth)}},
        Case{"level beyond 100", &respondentsNeeded, {".85", "5", ".1", "101"}, {shows(m::kLevelPercent)}}));

// W puts the larger alpha's 1 - alpha below: (1 - .71) / (1 - .78) = 1.31818, shown cut to 1.3181.
// The degrees of freedom are each count less one, the larger alpha's sample first, so .85 with 50
// over .6 with 200 gives 49, 199. No p value is shown below 0.0001.
INSTANTIATE_TEST_SUITE_P(
    AlphasCompared, MoreComputations,
    testing::Values(
        Case{"published", &alphasCompared, {".78", "41", ".71", "151"}, results({"1.3181", "40, 150", "0.2414"})},
        Case{"R equal alphas", &alphasCompared, {".8", "100", ".8", "100"}, results({"1", "99, 99", "1"})},
        Case{"R tiny p shown as 0.0001", &alphasCompared, {".9", "30", ".5", "30"}, results({"5", "29, 29", "0.0001"})},
        Case{"R the second sample's alpha larger", &alphasCompared, {".6", "200", ".85", "50"}, results({"2.6666", "49, 199", "0.0001"})},
        Case{"R two of each", &alphasCompared, {".5", "2", ".4", "2"}, results({"1.2", "1, 1", "0.9421"})},
        Case{"a tail below any double", &alphasCompared, {"-1e6", "1000000000", ".99", "1000000000"}, results({"100000100", "999999999, 999999999", "0.0001"})},
        Case{"first alpha", &alphasCompared, {"1", "41", ".71", "151"}, {shows(m::kFirstAlphaBelowOne)}},
        Case{"first count", &alphasCompared, {".78", "41.5", ".71", "151"}, {shows(m::kFirstRespondents)}},
        Case{"second alpha", &alphasCompared, {".78", "41", "", "151"}, {shows(m::kSecondAlphaBelowOne)}},
        Case{"second count", &alphasCompared, {".78", "41", ".71", "1"}, {shows(m::kSecondRespondents)}}));

// The correction divides r by the square root of the reliabilities' product: .3 / .8 =
// 0.37499999999999994 still shows as 0.375, and -.45 / sqrt(.42) = -0.69436 cuts toward zero to
// -0.6943. A corrected value beyond 1 is written first and warned about after, even when it shows
// as 1.
INSTANTIATE_TEST_SUITE_P(
    AttenuationCorrected, MoreComputations,
    testing::Values(
        Case{"published, 0.37499999999999994 as a double", &attenuationCorrected, {".3", ".8", ".8"}, {writes("0.375")}},
        Case{"R negative, toward zero", &attenuationCorrected, {"-.45", ".6", ".7"}, {writes("-0.6943")}},
        Case{"R beyond 1 warns after", &attenuationCorrected, {".9", ".5", ".6"}, {writes("1.6431"), shows(m::kCorrectedBeyondOne)}},
        Case{"exactly 1", &attenuationCorrected, {".7", ".7", ".7"}, {writes("1")}},
        Case{"beyond 1 by less than shown", &attenuationCorrected, {"1", "1", ".9999999"}, {writes("1"), shows(m::kCorrectedBeyondOne)}},
        Case{"correlation beyond -1", &attenuationCorrected, {"-1.01", ".8", ".8"}, {shows(m::kCorrelationMinusOneToOne)}},
        Case{"first reliability 0", &attenuationCorrected, {".3", "0", ".8"}, {shows(m::kFirstMeasureReliability)}},
        Case{"second reliability above 1", &attenuationCorrected, {".3", ".8", "1.5"}, {shows(m::kSecondMeasureReliability)}}));
// clang-format on

// Extreme inputs give a result or the field's own message: never the error trap, "inf" or "nan".
TEST(MoreComputationsAtTheirEdges, GiveAResultOrTheFieldsMessage) {
    // Each pair names the window whose messages are allowed; only each Case's computation and
    // fields are used. The fields sit at or near what each window accepts, such as alpha .999999
    // or -1e6, 32767 items, 1000000000 respondents and levels of 0.001 and 99.999.
    const std::vector<std::pair<std::string, Case>> cases{
        {"frmAlphaci",
         {"", &alphaConfidenceInterval, {".999999", "32767", "1000000000", "99.999"}, {}}},
        {"frmAlphaci", {"", &alphaConfidenceInterval, {"-1e6", "2", "2", "0.001"}, {}}},
        {"frmAlphaci",
         {"", &alphaConfidenceInterval, {"-1e6", "32767", "1000000000", "99.999"}, {}}},
        {"frmSem", {"", &measurementError, {"0", "1e300", "-1e300", "99.999"}, {}}},
        {"frmSem", {"", &measurementError, {".999999", "1e-300", "1e15", "0.001"}, {}}},
        {"frmRespneed", {"", &respondentsNeeded, {".999998", "32767", ".000001", "99.999"}, {}}},
        {"frmRespneed", {"", &respondentsNeeded, {"-1e6", "2", "1", "0.001"}, {}}},
        {"frmRespneed", {"", &respondentsNeeded, {".85", "32767", ".0001", "99.999"}, {}}},
        {"frmAlphacomp", {"", &alphasCompared, {"-1e6", "1000000000", ".999999", "2"}, {}}},
        {"frmAlphacomp", {"", &alphasCompared, {".999999", "2", ".999998", "1000000000"}, {}}},
        {"frmAtten", {"", &attenuationCorrected, {"-1", "1e-300", "1e-300"}, {}}},
    };
    // The window name and first field go into the failure reports, so a failing case can be told
    // apart by them.
    for (const auto& [window, c] : cases) {
        const Outcome outcome = c.compute(c.fields, {"."});
        ASSERT_FALSE(outcome.steps.empty()) << window;
        for (const Step& step : outcome.steps) {
            // The error trap's message would mean some step threw a Failure that runTrapped
            // caught.
            EXPECT_NE(step.text, m::kErrorTrap) << window << " " << c.fields[0];
            // These searches cover every step's text, messages as well as written results.
            EXPECT_EQ(step.text.find("inf"), std::string::npos) << step.text;
            EXPECT_EQ(step.text.find("nan"), std::string::npos) << step.text;
            if (step.kind == Step::Kind::Message) {
                // Messages must belong to the window named beside the case.
                EXPECT_TRUE(check::isOwnMessage(window, step.text)) << step.text;
            }
        }
    }
}

// The answer is the fewest respondents: its interval is narrow enough and one fewer's is not, as
// the interval's own window computes them unrounded.
TEST(RespondentsNeeded, AgreeWithTheIntervalAtTheAnswerAndOneBelow) {
    // Four designs, including a negative alpha and the fewest items, each at the 95 % level.
    for (const auto& [alpha, items, width] : std::vector<std::tuple<double, int, double>>{
             {.85, 5, .1}, {.7, 30, .05}, {-.5, 3, .4}, {.95, 2, .01}}) {
        // std::to_string writes six decimals, as 0.850000, and the fields read that as the same
        // number.
        const std::vector<std::string> fields{std::to_string(alpha), std::to_string(items),
                                              std::to_string(width), "95"};
        // The count is read with std::stod, which matches the point locale the window runs under.
        const double n = std::stod(respondentsNeeded(fields, {"."}).steps.at(0).text);
        // Runs the interval window at a given count, passed as text such as 89.000000, which it
        // accepts as whole as it accepts 200.0.
        const auto widthAt = [&](double respondents) {
            const Outcome ci = alphaConfidenceInterval(
                std::vector<std::string>{fields[0], fields[1], std::to_string(respondents), "95"},
                {"."});
            // Rounded outward, so a little wider than unrounded; four places can tell.
            return std::stod(ci.steps.at(1).text) - std::stod(ci.steps.at(0).text);
        };
        // Each limit moves outward by less than .0001, so the shown width can exceed the unrounded
        // one the search compared by up to 2e-4: the answer's must lie within that slack above the
        // width, and one fewer's above the width less the slack.
        EXPECT_LE(widthAt(n), width + 2e-4) << alpha << " " << items;
        EXPECT_GT(widthAt(n - 1), width - 2e-4) << alpha << " " << items;
    }
}

// Each mode is applied to figures just inside, on and across a fourth-place step, with negative
// values where down and toward zero part.
TEST(FourPlaces, RoundFromTheFifteenDigitsInTheWayAsked) {
    struct Rounded {
        double x;
        Rounding rounding;
        double shown;
    };
    // clang-format off
    for (const Rounded& c : {
             // 0.37499999999999994 shows as 0.375 even rounded down or toward zero, since rounding
             // starts from its fifteen significant digits, 0.375000000000000.
             Rounded{0.37499999999999994, Rounding::TowardZero, 0.375},
             Rounded{0.37499999999999994, Rounding::Down, 0.375},
             Rounded{0.81737, Rounding::Down, 0.8173},
             Rounded{0.81737, Rounding::Up, 0.8174},
             Rounded{0.8173, Rounding::Up, 0.8173},
             Rounded{-1.20886, Rounding::Down, -1.2089},
             Rounded{-1.20886, Rounding::Up, -1.2088},
             Rounded{-0.69436, Rounding::TowardZero, -0.6943},
             Rounded{0.00004, Rounding::Up, 0.0001},
             Rounded{0.00004, Rounding::Down, 0},
             Rounded{-0.00004, Rounding::Down, -0.0001},
             Rounded{1e20, Rounding::Up, 1e20},
             Rounded{999.99995, Rounding::Up, 1000},
         }) {
        // clang-format on
        EXPECT_EQ(roundedToFourPlaces(c.x, c.rounding), c.shown) << c.x;
    }
    // Zero is never shown with a sign.
    EXPECT_FALSE(std::signbit(roundedToFourPlaces(-0.00004, Rounding::Up)));
    // DBL_MAX rounded down throws Failure, the exception runTrapped turns into the error trap's
    // message, while 1e20 above comes back unchanged.
    EXPECT_THROW(roundedToFourPlaces(DBL_MAX, Rounding::Down), Failure);
}

}  // namespace
}  // namespace calc
