/*
 * Gives the Feldt interval window its design and its click handler. ComputationForm lays out the
 * four inputs and two results from that design, and each click of cmd6go hands the inputs' texts
 * to calc::alphaConfidenceInterval through run().
 */
#include "ui/windows/frmAlphaci.h"

#include <QPushButton>

#include "calc/alphaci.h"

namespace ui {

const ComputationDesign& frmAlphaci::design() {
    // The design is static so that it outlives every window built from it, because the base class
    // keeps only a reference to the design.
    static const ComputationDesign kDesign{
        "Confidence interval for alpha (Feldt)",
        "Confidence interval for alpha",
        {{"txt6alpha", "Enter alpha:", "", ".85 (Must be below 1)"},
         {"txt6k", "Enter the number of items:", "", "12 (A whole number from 2)"},
         {"txt6n", "Enter the number of respondents:", "", "200 (A whole number from 2)"},
         {"txt6level", "Enter the confidence level (%):", "95", "95"}},
        {{"txt6lower", "Lower limit:"}, {"txt6upper", "Upper limit:"}},
        "cmd6go",
        &calc::alphaConfidenceInterval,
        "Feldt, Woodruff and Salih (1987): F with n - 1 and (n - 1)(k - 1) degrees of freedom.",
    };
    return kDesign;
}

frmAlphaci::frmAlphaci(Forms& forms) : ComputationForm(forms, design()) {
    connect(goButton(), &QPushButton::clicked, this, &frmAlphaci::cmd6go_Click);
}

void frmAlphaci::cmd6go_Click() { run(); }

}  // namespace ui
