#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "calc/outcome.h"

// Shorthand for the expected steps of a click, and a readable print of them on failure.
namespace calc {

inline Step shows(std::string text) { return {Step::Kind::Message, std::move(text)}; }
inline Step writes(std::string text, int field = 0) {
    return {Step::Kind::Write, std::move(text), field};
}

inline void PrintTo(const Step& step, std::ostream* out) {
    *out << (step.kind == Step::Kind::Message ? "shows \"" : "writes \"") << step.text << '"';
    if (step.kind == Step::Kind::Write && step.field != 0) {
        *out << " into result " << step.field;
    }
}

}  // namespace calc
