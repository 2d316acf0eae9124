// The checks the fuzz targets and the soak test hold every outcome against: they must accept
// everything the program says and writes, and nothing that is merely close to it.
#include "tests/support/ownmessages.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/itemlimit.h"

namespace check {
namespace {

// r runs from -1 to -1e-300, each limit comes from itemLimit, and limit + 2 is a whole count above
// the limit for the exceeded message.
TEST(OwnMessages, AcceptTheComposedLimitMessages) {
    for (const double r : {-1.0, -0.5, -0.2, -0.1, -0.013, -1e-300}) {
        const double limit = calc::itemLimit(r);
        EXPECT_TRUE(isOwnMessage("frmSbalpha", calc::limitMessage(r, limit))) << r;
        EXPECT_TRUE(isOwnMessage("frmItemneed", calc::limitMessage(r, limit))) << r;
        EXPECT_TRUE(isOwnMessage("frmItemneed", calc::limitExceededMessage(r, limit, limit + 2)))
            << r;
    }
}

// Each near miss breaks one rule of the checker: a missing or doubled full stop, an r that is not
// negative, a negative or fractional limit, an r below -1, or a count that is not above the limit.
TEST(OwnMessages, RefuseNearMisses) {
    const std::string limit =
        "For an inter-item correlation is -.2, there must be  4 or fewer items";
    EXPECT_TRUE(isLimitMessage(limit + "."));
    for (const std::string& text : {
             limit,         // no full stop
             limit + "..",  // one too many
             std::string("For an inter-item correlation is  .2, there must be  4 or fewer items."),
             std::string("For an inter-item correlation is -.2, there must be -4 or fewer items."),
             std::string(
                 "For an inter-item correlation is -.2, there must be  4.5 or fewer items."),
             std::string("For an inter-item correlation is -2, there must be  4 or fewer items."),
             limit + ", therefore,  3 is an invalid calculation.",  // not above the limit
         }) {
        EXPECT_FALSE(isOwnMessage("frmItemneed", text)) << text;
    }
    // 6 is a whole count above the limit 4, so the same prefix is accepted as an exceeded message.
    EXPECT_TRUE(isLimitExceededMessage(limit + ", therefore,  6 is an invalid calculation."));
}

// A fixed message is accepted only from windows whose row lists it, a window missing from the
// table accepts nothing, and the error-trap message appears in every row.
TEST(OwnMessages, BelongToTheirWindowOnly) {
    EXPECT_TRUE(isOwnMessage("frmAlpha", calc::messages::kVariancesPositive));
    EXPECT_FALSE(isOwnMessage("frmSbalpha", calc::messages::kVariancesPositive));
    EXPECT_TRUE(isOwnMessage("frmRfromal", calc::messages::kNegativeAlpha));
    EXPECT_FALSE(isOwnMessage("frmAlpha", calc::messages::kNegativeAlpha));
    EXPECT_FALSE(isOwnMessage(
        "frmGraph", "For an inter-item correlation is -.2, there must be  4 or fewer items."));
    EXPECT_TRUE(isOwnMessage("frmAtten", calc::messages::kCorrectedBeyondOne));
    EXPECT_FALSE(isOwnMessage("frmAlphaci", calc::messages::kCorrectedBeyondOne));
    EXPECT_FALSE(isOwnMessage("frmNone", calc::messages::kErrorTrap));
    // Empty text and text that only resembles the error trap are refused by every window.
    for (const WindowMessages& own : windowMessages()) {
        EXPECT_TRUE(isOwnMessage(own.window, calc::messages::kErrorTrap));
        EXPECT_FALSE(isOwnMessage(own.window, ""));
        EXPECT_FALSE(isOwnMessage(own.window, "Error occurs. Please check Help file"));
    }
}

// Under the point locale, .56 and 0.560 fail because plainText writes 0.56, 1e15 fails because it
// writes 1E+15, 0.56789 fails for its five decimals, and 0,5526 fails because the comma does not
// read.
TEST(WrittenResults, AreCanonicalPlainTextWithAtMostFourDecimals) {
    const calc::NumberLocale point{"."};
    const calc::NumberLocale comma{","};
    for (const char* text : {"0.56", "-0.0715", "16", "0", "1", "-2.0001", "1E+15", "1.5E-05"}) {
        EXPECT_TRUE(isWrittenResult(text, point)) << text;
    }
    EXPECT_TRUE(isWrittenResult("0,5526", comma));
    for (const char* text : {"", "0.56789", ".56", "0.560", "+1", " 1", "1e15", "abc", "0,5526"}) {
        EXPECT_FALSE(isWrittenResult(text, point)) << text;
    }
}

}  // namespace
}  // namespace check
