/*
 * Designs the window that finds how many respondents an interval for alpha needs. It has four
 * inputs, one result, and a go button whose click runs calc::respondentsNeeded through run().
 */
#include "ui/windows/frmRespneed.h"

#include <QPushButton>

#include "calc/respneed.h"

namespace ui {

const ComputationDesign& frmRespneed::design() {
    // Only the level input starts filled, with 95. The static keeps the design alive for the
    // reference that the base class holds.
    static const ComputationDesign kDesign{
        "How many respondents are needed? (interval for alpha)",
        "How many respondents are needed?",
        {{"txt8alpha", "Enter the expected alpha:", "", ".85"},
         {"txt8k", "Enter the number of items:", "", "12"},
         {"txt8width", "Enter the width of the interval:", "", ".1"},
         {"txt8level", "Enter the confidence level (%):", "95", "95"}},
        {{"txt8n", "Respondents:"}},
        "cmd8go",
        &calc::respondentsNeeded,
        "The fewest respondents whose interval for the expected alpha is no wider than the "
        "width.",
    };
    return kDesign;
}

frmRespneed::frmRespneed(Forms& forms) : ComputationForm(forms, design()) {
    connect(goButton(), &QPushButton::clicked, this, &frmRespneed::cmd8go_Click);
}

void frmRespneed::cmd8go_Click() { run(); }

}  // namespace ui
