/*
 * The program's fixed message texts, each shown to the user exactly as written here, so editing
 * one changes what a window displays; a message that states a field's range has to agree with the
 * test that refuses that field.
 */
#pragma once

// The program's own messages, word for word as the user sees them.
namespace calc::messages {

inline constexpr char kErrorTrap[] = "Error occurs. Please check Help file.";
inline constexpr char kItemsPositive[] = "Number or items must be a positive integer.";
inline constexpr char kVariancesPositive[] = "Variances must be positive.";
inline constexpr char kEnterCorrelation[] = "Please enter a correlation.";
inline constexpr char kCorrelationRange[] =
    "A correlation cannot be less than -1 or greater than +1.";
inline constexpr char kEnterAlpha[] = "Please enter alpha.";
inline constexpr char kAlphaRange[] = "Alpha cannot be less than -1 or greater than +1.";
inline constexpr char kNegativeAlpha[] = "Although alpha can be negative, it typically is not.";
inline constexpr char kZeroCorrelation[] = "Inter-item r cannot equal zero for this calculation.";
inline constexpr char kEnterDesiredReliability[] = "Please enter a desired reliability.";
inline constexpr char kDesiredReliabilityRange[] =
    "Desired reliability must be at least as large as the inter-item r, but less than +1.";
inline constexpr char kEnterGraphCorrelation[] = "Please enter the average inter-item r.";
inline constexpr char kGraphCorrelationRange[] =
    "Graph is not produced for negative inter-item r(s) or r(s) greater than +1.";
inline constexpr char kEnterLowerNumber[] = "Please enter the lower number in the range.";
inline constexpr char kEnterUpperNumber[] = "Please enter the upper number in the range.";
inline constexpr char kLowerAtLeastOne[] = "Lower number must be no less than 1.";
inline constexpr char kUpperAboveLower[] = "Upper number must be greater than the lower number.";

// The windows of more computations: one message for each field, whatever is wrong with it.
inline constexpr char kAlphaBelowOne[] = "Alpha must be a number below 1, such as .85.";
// "Whole number" matches acceptedCount, which refuses a fraction such as 6.5 rather than rounding
// it; 32767 is also the largest count that fits the 16 bits readItemCount allows.
inline constexpr char kItemsFromTwo[] =
    "The number of items must be a whole number from 2 to 32767.";
inline constexpr char kRespondentsFromTwo[] =
    "The number of respondents must be a whole number from 2 to 1000000000.";
// Matches acceptedLevel, which accepts only a level strictly between 0 and 100; 95 then leaves
// .025 beyond each limit through tailBeyond.
inline constexpr char kLevelPercent[] =
    "The confidence level must be a percentage above 0 and below 100, such as 95.";
inline constexpr char kReliabilityZeroToOne[] =
    "The reliability must be a number from 0 to 1, such as .85.";
inline constexpr char kScaleVarianceAboveZero[] =
    "The scale variance must be a number above 0, such as 100.";
inline constexpr char kObservedScore[] =
    "The observed score must be a number, such as 50, or left empty.";
inline constexpr char kExpectedAlphaBelowOne[] =
    "The expected alpha must be a number below 1, such as .85.";
// One text covers both conditions, since each field of these windows answers with a single message
// whatever is wrong with it.
inline constexpr char kWidth[] =
    "The width must be a number above 0, and alpha plus half the width must stay below 1, "
    "such as .1.";
inline constexpr char kNoRespondents[] =
    "No number of respondents up to 1000000000 gives an interval this narrow.";
inline constexpr char kFirstAlphaBelowOne[] =
    "Alpha of the first sample must be a number below 1, such as .78.";
inline constexpr char kFirstRespondents[] =
    "The number of respondents of the first sample must be a whole number from 2 to 1000000000.";
inline constexpr char kSecondAlphaBelowOne[] =
    "Alpha of the second sample must be a number below 1, such as .71.";
inline constexpr char kSecondRespondents[] =
    "The number of respondents of the second sample must be a whole number from 2 to "
    "1000000000.";
// attenuationCorrected accepts both ends, -1 and 1 included, as the text says.
inline constexpr char kCorrelationMinusOneToOne[] =
    "The correlation must be a number from -1 to 1, such as .3.";
// Both reliabilities are checked with the same test, above 0 and at most 1. The first field is
// checked before the second, and the click ends at the first refusal, so with both wrong only this
// message shows.
inline constexpr char kFirstMeasureReliability[] =
    "The reliability of the first measure must be a number above 0 and at most 1, such as .8.";
inline constexpr char kSecondMeasureReliability[] =
    "The reliability of the second measure must be a number above 0 and at most 1, such as .8.";
// Shown after the corrected value, not instead of it. For example, r .5 with reliabilities .4 and
// .5 gives .5 / (sqrt .4 x sqrt .5) = 1.1180 in result 0, and then this warning.
inline constexpr char kCorrectedBeyondOne[] =
    "The corrected correlation lies outside -1 to 1: check the correlation and the two "
    "reliabilities.";

}  // namespace calc::messages
