/*
 * Designs the standard-error window. It has four inputs, of which the observed score may stay
 * empty by its label, and three results that calc::measurementError fills in one run when cmd7go
 * is clicked.
 */
#include "ui/windows/frmSem.h"

#include <QPushButton>

#include "calc/sem.h"

namespace ui {

const ComputationDesign& frmSem::design() {
    // Results are listed in row order, so the last one, txt7upper, shares its row with Reset and
    // Run in the common layout.
    static const ComputationDesign kDesign{
        "Standard error of measurement and a band for a score",
        "Standard error of measurement",
        {{"txt7rel", "Enter the reliability:", "", ".85 (From 0 to 1)"},
         {"txt7sv", "Enter the scale variance:", "", "100"},
         {"txt7score", "Enter an observed score (may be left empty):", "", "50"},
         {"txt7level", "Enter the confidence level (%):", "95", "95"}},
        {{"txt7sem", "Standard error of measurement:"},
         {"txt7lower", "Band from:"},
         {"txt7upper", "to:"}},
        "cmd7go",
        &calc::measurementError,
        "SEM = square root of (variance x (1 - reliability)); the band is the score plus and "
        "minus z x SEM.",
    };
    return kDesign;
}

frmSem::frmSem(Forms& forms) : ComputationForm(forms, design()) {
    connect(goButton(), &QPushButton::clicked, this, &frmSem::cmd7go_Click);
}

void frmSem::cmd7go_Click() { run(); }

}  // namespace ui
