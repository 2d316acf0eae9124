/*
 * Designs the attenuation window from three inputs and one result. The base class builds the rows
 * from this design, and a click on cmd10go runs calc::attenuationCorrected on the inputs through
 * run().
 */
#include "ui/windows/frmAtten.h"

#include <QPushButton>

#include "calc/atten.h"

namespace ui {

const ComputationDesign& frmAtten::design() {
    // No input has initial text, so the window opens empty, and the examples are only what the
    // help shows.
    static const ComputationDesign kDesign{
        "Correct a correlation for attenuation (Spearman)",
        "Correct a correlation for attenuation",
        {{"txt10rxy", "Enter the correlation between the two measures:", "", ".3"},
         {"txt10rxx", "Enter the reliability of the first measure:", "", ".8"},
         {"txt10ryy", "Enter the reliability of the second measure:", "", ".8"}},
        {{"txt10r", "Corrected r:"}},
        "cmd10go",
        &calc::attenuationCorrected,
        "Spearman (1904): r / square root of (reliability 1 x reliability 2).",
    };
    return kDesign;
}

frmAtten::frmAtten(Forms& forms) : ComputationForm(forms, design()) {
    connect(goButton(), &QPushButton::clicked, this, &frmAtten::cmd10go_Click);
}

void frmAtten::cmd10go_Click() { run(); }

}  // namespace ui
