#pragma once

#include "ui/windows/computationform.h"

namespace ui {

// "Standard error of measurement": the SEM of a scale, and a band for an observed score.
class frmSem : public ComputationForm {
public:
    explicit frmSem(Forms& forms);
    static const ComputationDesign& design();

    void cmd7go_Click();
};

}  // namespace ui
