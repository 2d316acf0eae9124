#pragma once

#include <vector>

#include "calc/fields.h"
#include "calc/outcome.h"
#include "ui/windows/form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

// A field of a window of more computations: its design name and its label, which is also its
// accessible name; an input's text at design time, and the example (with a note) that the help
// gives for it.
struct FieldDesign {
    const char* name;
    const char* label;
    const char* initial = "";
    const char* example = "";
};

// What a window of more computations is made of. Everything else follows from the common
// layout: one row per input, then one per result, the last result in the row of Reset and the
// go button.
struct ComputationDesign {
    const char* option;  // its option in the menu, and its heading in the help
    const char* caption;
    std::vector<FieldDesign> inputs;
    std::vector<FieldDesign> results;
    const char* goButton;
    calc::Outcome (*compute)(calc::FieldTexts, const calc::NumberLocale&);
    const char* method;  // the help's line on the method and its source
};

// The window of a computation beyond the first five, built from its design by the common layout:
// labels left, fields right, Reset and "Run" in the last row, the inputs first in the keyboard's
// order, Enter runs it.
class ComputationForm : public Form {
public:
    ComputationForm(Forms& forms, const ComputationDesign& design);

protected:
    QPushButton* goButton() const { return m_goButton; }
    // Reads the inputs, runs the computation and plays its outcome into the results.
    void run();

private:
    void createControls();
    void layOut();

    const ComputationDesign& m_design;
    std::vector<QLineEdit*> m_inputs;
    std::vector<QLineEdit*> m_results;
    std::vector<QLabel*> m_labels;  // the inputs' then the results', in row order
    QPushButton* m_goButton = nullptr;
    QPushButton* m_reset = nullptr;
};

}  // namespace ui
