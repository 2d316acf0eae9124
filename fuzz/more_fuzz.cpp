// The five computations of more windows from any field texts; the first line names the window
// by its first character ('1' to '5', any other byte taken modulo 5). Every message is one of
// the window's own and at most one ends the click; every write is a number as the window shows
// it, its results in order and consistent with each other (a lower limit below the upper, a p
// value from 0.0001 to 1), or an emptied band.

#include <cmath>
#include <string>
#include <vector>

#include "calc/alphaci.h"
#include "calc/alphacomp.h"
#include "calc/atten.h"
#include "calc/respneed.h"
#include "calc/sem.h"
#include "fuzz/fuzzing.h"

namespace {

using fuzzing::require;

struct Computation {
    const char* window;
    calc::Outcome (*compute)(calc::FieldTexts, const calc::NumberLocale&);
    std::size_t fields;
    std::size_t results;
};

constexpr Computation kComputations[] = {
    {"frmAlphaci", &calc::alphaConfidenceInterval, 4, 2},
    {"frmSem", &calc::measurementError, 4, 3},
    {"frmRespneed", &calc::respondentsNeeded, 4, 1},
    {"frmAlphacomp", &calc::alphasCompared, 4, 3},
    {"frmAtten", &calc::attenuationCorrected, 3, 1},
};

double shown(const std::string& text, const calc::NumberLocale& locale) {
    require(check::isWrittenResult(text, locale), "malformed result", text);
    return calc::readNumber(text, locale);
}

bool isWhole(double x, double least, double most) {
    return x == std::floor(x) && x >= least && x <= most;
}

// What the results written say, read back, for the window's own rules.
void checkResults(const Computation& c, const std::vector<std::string>& written,
                  const calc::NumberLocale& locale) {
    const std::string_view window = c.window;
    if (window == "frmAlphaci") {
        require(shown(written[0], locale) <= shown(written[1], locale), "limits reversed");
    } else if (window == "frmSem") {
        require(shown(written[0], locale) >= 0, "negative SEM", written[0]);
        const bool emptied = written[1].empty() && written[2].empty();
        require(emptied || shown(written[1], locale) <= shown(written[2], locale), "band reversed");
    } else if (window == "frmRespneed") {
        require(isWhole(shown(written[0], locale), 2, 1e9), "respondents", written[0]);
    } else if (window == "frmAlphacomp") {
        require(shown(written[0], locale) >= 1, "W below 1", written[0]);
        const std::size_t comma = written[1].find(", ");
        require(comma != std::string::npos, "degrees of freedom", written[1]);
        for (const std::string& df : {written[1].substr(0, comma), written[1].substr(comma + 2)}) {
            require(isWhole(shown(df, locale), 1, 1e9 - 1), "degrees of freedom", written[1]);
        }
        const double p = shown(written[2], locale);
        require(p >= 0.0001 && p <= 1, "p outside 0.0001 to 1", written[2]);
    } else {
        shown(written[0], locale);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const Computation& c = kComputations[(data[0] - '1' + 256) % 5];
    const auto lines = fuzzing::fields(data, size, c.fields + 1);
    const std::vector<std::string> texts(lines.begin() + 1, lines.end());
    for (const calc::NumberLocale& locale : fuzzing::locales()) {
        const calc::Outcome outcome = c.compute(texts, locale);
        require(c.compute(texts, locale).steps == outcome.steps, "same fields, different click");
        std::vector<std::string> written;
        std::size_t messages = 0;
        for (const calc::Step& step : outcome.steps) {
            if (step.kind == calc::Step::Kind::Message) {
                require(check::isOwnMessage(c.window, step.text), "message of another window",
                        step.text);
                ++messages;
            } else {
                require(step.field == static_cast<int>(written.size()), "results out of order");
                written.push_back(step.text);
            }
        }
        require(messages <= 1, "more than one message");
        require(written.empty() || written.size() == c.results, "some results unwritten");
        if (!written.empty()) {
            checkResults(c, written, locale);
        }
    }
    return 0;
}
