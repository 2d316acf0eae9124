/*
 * Designs the window that compares two independent alphas. It has four inputs, paired as alpha
 * then respondents for each sample, three results, and a go button whose click makes run() pass
 * the texts to calc::alphasCompared.
 */
#include "ui/windows/frmAlphacomp.h"

#include <QPushButton>

#include "calc/alphacomp.h"

namespace ui {

const ComputationDesign& frmAlphacomp::design() {
    // Kept static because ComputationForm holds the design by reference for the whole life of the
    // window.
    static const ComputationDesign kDesign{
        "Compare the alphas of two independent samples (Feldt)",
        "Compare two alphas",
        {{"txt9alpha1", "Enter alpha of the first sample:", "", ".78"},
         {"txt9n1", "Enter the number of respondents, first sample:", "", "41"},
         {"txt9alpha2", "Enter alpha of the second sample:", "", ".71"},
         {"txt9n2", "Enter the number of respondents, second sample:", "", "151"}},
        {{"txt9w", "W:"}, {"txt9df", "Degrees of freedom:"}, {"txt9p", "p (two-sided):"}},
        "cmd9go",
        &calc::alphasCompared,
        "Feldt (1969): W = (1 - smaller alpha) / (1 - larger alpha); p is two-sided.",
    };
    return kDesign;
}

frmAlphacomp::frmAlphacomp(Forms& forms) : ComputationForm(forms, design()) {
    connect(goButton(), &QPushButton::clicked, this, &frmAlphacomp::cmd9go_Click);
}

void frmAlphacomp::cmd9go_Click() { run(); }

}  // namespace ui
